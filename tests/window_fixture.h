// The real main window on a virtual clock with a die the test chooses: the
// fixture the window tests share. Input goes in as Qt events, where the
// keyboard or the mouse would send it; pieces are placed only where a game
// could have left them, and the game's invariants are checked after each.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "event_counter.h"
#include "frm_panoly.h"
#include "position_builder.h"
#include "game_invariants.h"
#include "scripted_random.h"
#include "virtual_clock.h"

namespace panoly::testing {

// Lets the program run for `ms` as it runs for a player: waiting for events
// and answering each at once (QTest::qWait sleeps between its rounds, which
// lets a real server's events pile up and keeps a screen reader waiting).
inline void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// `Chance` is the window's random source: ChosenFace (the face the test
// chooses, or the game's own generator for a whole game), or ScriptedRandom
// for a test that scripts each draw (or, with no script, fails on any).
template <class Chance = ChosenFace>
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture() : window(clock, &random) {
        hra().addListener(events);
        window.show();
    }

    const FrmPanolyControls& ui() const { return window.controls(); }
    SetupPanelWidget& panel() { return *window.controls().frmStartHry; }
    Hra& hra() { return window.hra(); }
    // Every control of the setup panel that the keyboard can reach.
    std::vector<QWidget*> panelControls() {
        SetupPanelWidget& p = panel();
        std::vector<QWidget*> out;
        for (int i = 1; i <= kPlayers; ++i) out.push_back(p.optPocetHracu[i]);
        for (int i = 1; i <= kPlayers; ++i) out.push_back(p.txtJmenoHrace[i]);
        for (int i = 1; i <= kPlayers; ++i) out.push_back(p.chkPCHrac[i]);
        for (int i = 0; i <= kPlayers; ++i) out.push_back(p.optZacina[i]);
        out.push_back(p.cmdStart);
        return out;
    }

    // Near the left edge: an option button or check box takes clicks only on
    // its indicator and caption.
    static void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
    }

    // A key press where the keyboard is: the application's focus widget (an
    // open Info window's included), else the window's.
    void key(int k, const QString& text = {}, Qt::KeyboardModifiers mods = {}, quint32 scanCode = 0,
             bool autoRepeat = false) {
        QKeyEvent event(QEvent::KeyPress, k, mods, scanCode, 0, 0, text, autoRepeat);
        QApplication::sendEvent(focusTarget(), &event);
    }
    // A press and its release where the keyboard is, as a real key gives
    // them (a button the platform theme presses with a key is clicked on the
    // release).
    void keyClick(int k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(focusTarget(), static_cast<Qt::Key>(k), mods);
    }
    QWidget* focusTarget() {
        if (QWidget* w = QApplication::focusWidget()) return w;
        if (QWidget* w = window.focusWidget()) return w;
        return &window;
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
        if (hra().dieRolling()) {
            ASSERT_EQ(hra().board().dieFace(), face);
        }
    }

    // Puts piece k on `position` (0 the base, 1-40 the ring, 41-44 its home)
    // with the flags and the picture a game leaves there.
    void place(int k, int position) {
        ASSERT_EQ(PositionBuilder::from(hra()).piece(k, position).enter(hra()), "") << "piece " << k << " on " << position;
    }

    Chance random;
    VirtualClock clock;
    EventCounter events;  // the throws and moves; outlives the window's game
    FrmPanoly window;
};

}  // namespace panoly::testing
