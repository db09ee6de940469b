// The accessible names and descriptions of the board's controls, in Czech:
// the die says whether it can be thrown and what it threw, a piece whose it
// is, where it stands and how to move it when offered, the podium who stands
// where. They are written when what they say changes (a piece moves or comes
// alive, the die comes alive or is thrown, a caption changes), never on a
// mere change of the die's face.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "frm_panoly_controls.h"
#include "geometry.h"
#include "hra.h"

class QLabel;
class QWidget;

namespace panoly {

class ImageControl;
class PictureBox;

// Watches the game for what the die's and the podium's descriptions tell: a
// computer's die starts and stops rolling without ever being live, New game
// stops the die, START names the players anew, the final places are known
// when the game ends.
class BoardDescriptions : public GameEvents {
public:
    // The controls are the window's; they outlive the descriptions.
    BoardDescriptions(const Hra& hra, const FrmPanolyControls& controls);

    // A new game has its own players, under the names the panel gave them.
    void started(int, int) override {
        places_.reset();
        describeAll();
    }
    void thrown(const ThrowEvent&) override { describeDie(); }
    void dieLive(int) override { describeDie(); }
    // New game stops the die and takes the keys from the board; Escape
    // gives back the held game and the keys.
    void panelOpened() override { describeAll(); }
    void panelCancelled() override { describeAll(); }
    // Every place is known only once the podium has made its last
    // adjustment: the podium says the places the end told.
    void ended(const std::array<int, 4>& places) override {
        places_ = places;
        describePodium();
    }

    void describeDie();
    void describePiece(int k);
    void describePlayer(int p);  // the label, the player's pieces and the podium
    void describePodium();
    void describeAll();
    // A modal window opened over the board or closed: what the controls
    // promise changes with it.
    void modalChanged() { describeAll(); }

private:
    const Hra& hra_;
    const FrmPanolyControls& controls_;
    std::optional<std::array<int, 4>> places_;  // told by the game's end
};

// Whether the board takes any input now: no modal window (Info) lies over
// it, whose keys close it and which keeps the mouse, and a screen reader's
// presses, from the board.
bool boardTakesInput(const QWidget* board);
// Whether the board's keys act now. While the setup panel is open the keys
// are the panel's (Enter presses START there), and the die and the offered
// pieces take the mouse only. The key handler, the descriptions and the
// offer marks' numbers all ask here, so none promises a key that does not act.
bool boardKeysAct(const Hra& hra, const QWidget* board);

// Sets a control's accessible name or description only when it changes, so
// assistive technology hears of real changes only.
void setAccessibleName(QWidget* w, const QString& name);
void setAccessibleDescription(QWidget* w, const QString& description);

}  // namespace panoly
