// The accessible names and descriptions of the board's controls, in Czech:
// the die says whether it can be thrown and what it threw, a piece whose it
// is, where it stands and how to move it when offered, the podium who stands
// where. They are written when what they say changes (a piece moves or comes
// alive, the die comes alive or is thrown, a caption changes), never on a
// mere change of the die's face.
#pragma once

#include <QString>
#include <array>

#include "geometry.h"
#include "hra.h"

class QLabel;
class QWidget;

namespace panoly {

class ImageControl;
class PictureBox;

struct BoardControls {
    ImageControl* die = nullptr;
    std::array<ImageControl*, 7>* dieFaces = nullptr;
    std::array<ImageControl*, kPieces + 1>* pieces = nullptr;
    std::array<QLabel*, kPlayers + 1>* labels = nullptr;
    std::array<PictureBox*, 4>* podium = nullptr;
};

// Watches the game for what the die's and the podium's descriptions tell: a
// computer's die starts and stops rolling without ever being live, New game
// stops the die, the final places are known when the game ends.
class BoardDescriptions : public GameEvents {
public:
    BoardDescriptions(const Hra& hra, BoardControls controls);

    void started(int, int) override { describeDie(); }
    void thrown(int, int, unsigned) override { describeDie(); }
    void dieLive(int) override { describeDie(); }
    // New game stops the die, and closing the panel again may start it.
    void panelShown(bool) override { describeDie(); }
    // Every place is known only once the podium has made its last adjustment.
    void ended(const std::array<int, 4>&) override { describePodium(); }

    void describeDie();
    void describePiece(int k);
    void describePlayer(int p);  // the label, the player's pieces and the podium
    void describePodium();
    void describeAll();

private:
    const Hra& hra_;
    BoardControls controls_;
};

// Sets a control's accessible name or description only when it changes, so
// assistive technology hears of real changes only.
void setAccessibleName(QWidget* w, const QString& name);
void setAccessibleDescription(QWidget* w, const QString& description);

}  // namespace panoly
