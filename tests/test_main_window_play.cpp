// Playing through the real widgets: the panel, a whole game by clicks, the
// podium pictures, New game and the Info window over a running game.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "frm_borvan.h"
#include "frm_panoly.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "window_fixture.h"

namespace panoly {
namespace {

// The die is scripted: a test that lets the die roll says each face.
class Play : public testing::WindowFixture<ScriptedRandom> {
protected:
    void newGame() { ui().mnuNovaHra->trigger(); }
};

TEST_F(Play, TheCountEnablesThePlayersControls) {
    newGame();
    click(panel().optPocetHracu[4]);
    for (int p = 2; p <= 4; ++p) {
        EXPECT_TRUE(panel().txtJmenoHrace[p]->isEnabled());
        EXPECT_TRUE(panel().chkPCHrac[p]->isEnabled());
        EXPECT_TRUE(panel().optZacina[p]->isEnabled());
    }
    click(panel().optPocetHracu[1]);
    for (int p = 2; p <= 4; ++p) {
        EXPECT_FALSE(panel().txtJmenoHrace[p]->isEnabled());
        EXPECT_FALSE(panel().optZacina[p]->isEnabled());
    }
    EXPECT_TRUE(panel().optZacina[1]->isChecked()) << "the two option groups are separate";
    EXPECT_TRUE(panel().optZacina[0]->isEnabled());
}

TEST_F(Play, TheComputerBoxAndANameReachOptionAndBoardLabel) {
    newGame();
    click(panel().chkPCHrac[2]);
    EXPECT_EQ(panel().txtJmenoHrace[2]->text(), "PC");
    EXPECT_EQ(panel().optZacina[2]->text(), "PC");
    EXPECT_EQ(ui().lblJmenoHrace[2]->text(), "PC");
    click(panel().chkPCHrac[2]);
    EXPECT_EQ(ui().lblJmenoHrace[2]->text(), "hráč 2");

    QLineEdit* box = panel().txtJmenoHrace[1];
    box->setFocus();
    box->selectAll();
    // Typed character by character, as a keyboard with Czech letters would.
    for (QChar ch : QStringLiteral("Dlouhé jméno hráčky Žofie")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(panel().optZacina[1]->text(), "Dlouhé jméno hráčky Žofie");
    QLabel* label = ui().lblJmenoHrace[1];
    EXPECT_EQ(label->text(), "Dlouhé jméno hráčky Žofie");
    EXPECT_EQ(label->pos(), QPoint(91, 30)) << "a long name widens the label to the right";
    EXPECT_GE(label->width(), label->sizeHint().width());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(ui().lblJmenoHrace[1]->text(), "");
    EXPECT_EQ(panel().optZacina[1]->text(), "");
}

TEST_F(Play, StartIsRefusedForAPlayerWhoDoesNotTakePart) {
    newGame();
    click(panel().optPocetHracu[4]);
    click(panel().optZacina[4]);
    click(panel().optPocetHracu[2]);
    EXPECT_TRUE(panel().optZacina[4]->isChecked());
    click(panel().cmdStart);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_TRUE(ui().picUvod->isVisible());
    click(panel().optZacina[2]);
    click(panel().cmdStart);
    EXPECT_FALSE(panel().isVisible());
    EXPECT_FALSE(ui().picUvod->isVisible());
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(ui().imgFig[k]->isVisible(), k <= 8);
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(ui().lblJmenoHrace[p]->isVisible());
}

// One person plays a whole game by clicking the die and the first enabled piece.
TEST_F(Play, APersonPlaysAWholeGameByClicks) {
    MixedRandom dice(99, [this] { return clock.now(); });
    VirtualClock gameClock;
    FrmPanoly game(gameClock, &dice);
    game.show();
    game.controls().mnuNovaHra->trigger();
    click(game.controls().frmStartHry->optPocetHracu[1]);
    click(game.controls().frmStartHry->cmdStart);
    ASSERT_FALSE(game.controls().frmStartHry->isVisible());
    ASSERT_EQ(game.hra().state.PocetHracu, 1);

    int clicks = 0;
    while (!game.controls().picStupne[0]->isVisible() && clicks < 5000) {
        gameClock.advance(230);  // lets the die roll at least once after it comes alive
        if (game.controls().imgKostka[0]->isEnabled()) {
            click(game.controls().imgKostka[0]);
            ++clicks;
        }
        for (int k = 1; k <= 4; ++k)
            if (game.controls().imgFig[k]->isEnabled()) {
                const QPoint before = game.controls().imgFig[k]->pos();
                click(game.controls().imgFig[k]);
                EXPECT_NE(game.controls().imgFig[k]->pos(), before);
                break;
            }
    }
    ASSERT_TRUE(game.controls().picStupne[0]->isVisible()) << "no podium after " << clicks  << " throws";
    EXPECT_EQ(game.controls().picStupne[0]->pos(), QPoint(0, 0));
    EXPECT_EQ(game.controls().picStupne[1]->picture().cacheKey(), game.controls().imgFig[4]->picture().cacheKey());
    EXPECT_TRUE(game.controls().picStupne[2]->picture().isNull());
    EXPECT_TRUE(game.controls().picStupne[3]->isVisible());
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(game.hra().state.Pozice[k] > 40, true);
    // New game opens the panel in front of the podium; START hides the podium.
    game.controls().mnuNovaHra->trigger();
    EXPECT_TRUE(game.controls().picStupne[0]->isVisible());
    click(game.controls().frmStartHry->cmdStart);
    EXPECT_FALSE(game.controls().picStupne[0]->isVisible());
    EXPECT_FALSE(game.controls().picStupne[1]->isVisible());
}

TEST_F(Play, TheDieIsClickableOnlyForAPersonOnTurn) {
    newGame();
    click(panel().chkPCHrac[1]);
    click(panel().cmdStart);
    EXPECT_FALSE(ui().imgKostka[0]->isEnabled());
    click(ui().imgKostka[0]);
    EXPECT_EQ(hra().state.PocetHodu, 0);
    random.push(rFor(2, 1, 5), 200);
    clock.advance(1000);  // the computer throws a 2: nothing can move
    EXPECT_EQ(hra().state.PocetHodu, 1);
}

TEST_F(Play, EndDuringAComputersTurnStopsEverythingAtOnce) {
    newGame();
    click(panel().chkPCHrac[1]);
    click(panel().cmdStart);
    random.push(rFor(4, 1, 5), 20);
    clock.advance(1500);
    ui().mnuKonec->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(clock.anyRunning()) << "no pending tick may run after End";
    const GameState before = hra().state;
    clock.advance(5000);
    EXPECT_EQ(hra().state.Pozice, before.Pozice);
}

// The Info window is modal, but the game behind it goes on: both windows'
// timers tick through the same driver.
TEST(InfoOverAGame, TheDieKeepsRollingAndTheComputerKeepsPlaying) {
    VirtualClock clock;
    MixedRandom dice(5, [&clock] { return clock.now(); });
    FrmPanoly window(clock, &dice);
    window.show();
    window.controls().mnuNovaHra->trigger();
    QTest::mouseClick(window.controls().frmStartHry->chkPCHrac[1], Qt::LeftButton);
    QTest::mouseClick(window.controls().frmStartHry->chkPCHrac[2], Qt::LeftButton);
    QTest::mouseClick(window.controls().frmStartHry->cmdStart, Qt::LeftButton);
    QPointer<info::FrmBorvan> infoWindow = info::FrmBorvan::open(clock, &window);
    ASSERT_TRUE(infoWindow);
    EXPECT_TRUE(infoWindow->isModal() || infoWindow->windowModality() == Qt::ApplicationModal);

    struct Throws : GameEvents {
        void thrown(int, int, unsigned) override { ++count; }
        int count = 0;
    } throws;
    window.hra().addListener(throws);
    std::set<qint64> faces;
    for (int ms = 0; ms < 2500; ms += 20) {
        clock.advance(20);
        faces.insert(window.controls().imgKostka[0]->picture().cacheKey());
    }
    window.hra().removeListener(throws);
    EXPECT_GE(faces.size(), 3u) << "the die keeps rolling";
    EXPECT_GE(throws.count, 1) << "the computer keeps playing";
    ASSERT_TRUE(infoWindow);
    infoWindow->close();
}

}  // namespace
}  // namespace panoly
