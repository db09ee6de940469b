// The real main window on a virtual clock with a die the test chooses: the
// fixture the window tests share. Input goes in as Qt events, where the
// keyboard or the mouse would send it; pieces are placed only where a game
// could have left them, and the game's invariants are checked after each.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "frm_panoly.h"
#include "game_invariants.h"
#include "scripted_random.h"
#include "virtual_clock.h"

namespace panoly::testing {

// The die of a window test: the face the test chooses with `r`, or, for a
// whole game, the game's own generator on the virtual clock.
struct WindowChance final : RandomSource {
    double r = 0.5;
    std::optional<MixedRandom> game;
    double next() override { return game ? game->next() : r; }
};

// `Chance` is the window's random source: WindowChance, or ScriptedRandom
// for a test that scripts each draw (or, with no script, fails on any).
template <class Chance = WindowChance>
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture() : window(clock, &random) { window.show(); }

    const FrmPanolyControls& ui() const { return window.controls(); }
    SetupPanelWidget& panel() { return *window.controls().frmStartHry; }
    Hra& hra() { return window.hra(); }

    // Near the left edge: an option button or check box takes clicks only on
    // its indicator and caption.
    static void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
    }

    // A key press where the keyboard is: the application's focus widget (an
    // open Info window's included), else the window's.
    void key(int k, const QString& text = {}, Qt::KeyboardModifiers mods = {}, quint32 scanCode = 0,
             bool autoRepeat = false) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.focusWidget();
        if (!target) target = &window;
        QKeyEvent event(QEvent::KeyPress, k, mods, scanCode, 0, 0, text, autoRepeat);
        QApplication::sendEvent(target, &event);
    }
    // A press and its release where the keyboard is, as a real key gives
    // them (a button the platform theme presses with a key is clicked on the
    // release).
    void keyClick(int k, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.focusWidget();
        QTest::keyClick(target ? target : &window, static_cast<Qt::Key>(k), mods);
    }
    void type(const QString& text) {
        for (QChar ch : text) key(0, QString(ch));
    }

    // Through the panel with the mouse: New game, the number of players, the
    // computer's boxes, who starts, START.
    void startByMouse(int players, std::initializer_list<int> computers = {}, int first = 1) {
        window.controls().mnuNovaHra->trigger();
        click(panel().optPocetHracu[players]);
        for (int p : computers)
            if (!panel().chkPCHrac[p]->isChecked()) click(panel().chkPCHrac[p]);
        click(panel().optZacina[first]);
        click(panel().cmdStart);
        ASSERT_FALSE(panel().isVisible());
    }
    // Player p's name typed into the open panel's box, over what stood there.
    void typeName(int p, const QString& name) {
        panel().txtJmenoHrace[p]->setFocus(Qt::TabFocusReason);
        panel().txtJmenoHrace[p]->selectAll();
        type(name);
    }

    // From here on the die draws as in the program, from the game's own
    // generator with this seed.
    void playWithTheGamesOwnDie(std::uint64_t seed) {
        random.game.emplace(seed, [this] { return clock.now(); });
    }

    // Lets the die roll on one tick (every 100 ms) to `face`.
    void rollTo(int face) {
        random.r = rFor(face, 1, 5);
        clock.advance(kDieTickMs);
        if (hra().tmrKostka.running()) {
            ASSERT_EQ(hra().board.dieFace(), face);
        }
    }

    // Puts piece k on `position` (0 the base, 1-40 the ring, 41-44 its home)
    // with the flags and the picture a game leaves there.
    void place(int k, int position) {
        const PieceFlags flags = flagsAt(ownerOf(k), position);
        hra().state.Pozice[k] = static_cast<i16>(position);
        hra().state.PresCtyricet[k] = flags.pres ? kTrue : kFalse;
        hra().state.ZaSedmou[k] = flags.za7 ? kTrue : kFalse;
        hra().board.movePiece(k, drawnAt(k, position));
        ASSERT_EQ(brokenInvariant(hra()), "") << "piece " << k << " on " << position;
    }

    Chance random;
    VirtualClock clock;
    FrmPanoly window;
};

}  // namespace panoly::testing
