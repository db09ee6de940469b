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

class Play : public testing::WindowFixture<> {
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

    // Typed character by character, as a keyboard with Czech letters would.
    typeName(1, QStringLiteral("Dlouhé jméno hráčky Žofie"));
    QLineEdit* box = panel().txtJmenoHrace[1];
    // Longer than its option: shortened there, whole in its tooltip and name.
    EXPECT_TRUE(panel().optZacina[1]->text().endsWith(u'…')) << panel().optZacina[1]->text().toStdString();
    EXPECT_EQ(panel().optZacina[1]->toolTip(), "Dlouhé jméno hráčky Žofie");
    EXPECT_EQ(panel().optZacina[1]->accessibleName(), "Dlouhé jméno hráčky Žofie");
    EXPECT_LE(panel().optZacina[1]->sizeHint().width(), panel().optZacina[1]->width()) << "it fits its option";
    QLabel* label = ui().lblJmenoHrace[1];
    EXPECT_EQ(label->text(), "Dlouhé jméno hráčky Žofie");
    EXPECT_EQ(label->contentsRect().topLeft() + label->pos(), QPoint(91, 30))
        << "a long name widens the label to the right";
    EXPECT_GE(label->width(), label->sizeHint().width());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(ui().lblJmenoHrace[1]->text(), "");
    // An option with no name would say nothing: it names the player's seat.
    EXPECT_EQ(panel().optZacina[1]->text(), "hráč 1");
}

// The starting options are told apart as the game's sentences tell players
// apart: names heard alike among the players who take part carry their side,
// a name of spaces is the seat's, and the rest are shown as typed.
TEST_F(Play, TheStartingOptionsAreToldApart) {
    struct Case {
        const char* name;
        int players;
        QStringList typed;  // players 1.. in order; the rest keep "hráč p"
        QStringList shown;  // players 1..4
    };
    const std::vector<Case> cases{
        {"two computers", 2, {"PC", "PC"}, {"PC za žluté", "PC za zelené", "hráč 3", "hráč 4"}},
        {"case and spaces are not heard", 3, {"Jana", "JANA", "  jana  "},
         {"Jana za žluté", "JANA za zelené", "jana za červené", "hráč 4"}},
        {"a name of spaces", 2, {"Eva", "   "}, {"Eva", "hráč 2", "hráč 3", "hráč 4"}},
        {"only who takes part counts", 2, {"PC", "Petr", "PC", "PC"}, {"PC", "Petr", "PC za červené", "PC za modré"}},
        {"one more player brings a twin in", 3, {"PC", "Petr", "PC"}, {"PC za žluté", "Petr", "PC za červené", "hráč 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        click(panel().optPocetHracu[4]);
        for (int p = 1; p <= kPlayers; ++p) {
            panel().txtJmenoHrace[p]->selectAll();
            panel().txtJmenoHrace[p]->insert(p <= c.typed.size() ? c.typed[p - 1] : QStringLiteral("hráč %1").arg(p));
        }
        click(panel().optPocetHracu[c.players]);
        for (int p = 1; p <= kPlayers; ++p) {
            EXPECT_EQ(panel().optZacina[p]->text(), c.shown[p - 1]) << "player " << p;
            EXPECT_EQ(panel().optZacina[p]->accessibleName(), c.shown[p - 1]) << "player " << p;
        }
        EXPECT_EQ(panel().optZacina[0]->accessibleName(), QStringLiteral("náhodně"));
        key(Qt::Key_Escape, QString());
    }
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
    playWithTheGamesOwnDie(99);
    startByMouse(1);
    ASSERT_EQ(hra().state().PocetHracu, 1);

    int clicks = 0;
    while (!ui().picStupne[0]->isVisible() && clicks < 5000) {
        clock.advance(230);  // lets the die roll at least once after it comes alive
        if (ui().imgKostka[0]->isEnabled()) {
            click(ui().imgKostka[0]);
            ++clicks;
        }
        for (int k = 1; k <= 4; ++k)
            if (ui().imgFig[k]->isEnabled()) {
                const QPoint before = ui().imgFig[k]->pos();
                click(ui().imgFig[k]);
                EXPECT_NE(ui().imgFig[k]->pos(), before);
                break;
            }
    }
    ASSERT_TRUE(ui().picStupne[0]->isVisible()) << "no podium after " << clicks  << " throws";
    EXPECT_EQ(ui().picStupne[0]->pos(), QPoint(0, 0));
    EXPECT_EQ(ui().picStupne[1]->picture().cacheKey(), ui().imgFig[4]->picture().cacheKey());
    EXPECT_TRUE(ui().picStupne[2]->picture().isNull());
    EXPECT_TRUE(ui().picStupne[3]->isVisible());
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(hra().state().Pozice[k] > 40, true);
    // New game opens the panel in front of the podium; START hides the podium.
    ui().mnuNovaHra->trigger();
    EXPECT_TRUE(ui().picStupne[0]->isVisible());
    click(panel().cmdStart);
    EXPECT_FALSE(ui().picStupne[0]->isVisible());
    EXPECT_FALSE(ui().picStupne[1]->isVisible());
}

TEST_F(Play, TheDieIsClickableOnlyForAPersonOnTurn) {
    newGame();
    click(panel().chkPCHrac[1]);
    click(panel().cmdStart);
    EXPECT_FALSE(ui().imgKostka[0]->isEnabled());
    click(ui().imgKostka[0]);
    EXPECT_EQ(hra().state().PocetHodu, 0);
    random.r = rFor(2, 1, 5);
    clock.advance(1000);  // the computer throws a 2: nothing can move
    EXPECT_EQ(hra().state().PocetHodu, 1);
}

TEST_F(Play, EndDuringAComputersTurnStopsEverythingAtOnce) {
    newGame();
    click(panel().chkPCHrac[1]);
    click(panel().cmdStart);
    random.r = rFor(4, 1, 5);
    clock.advance(1500);
    ui().mnuKonec->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(clock.anyRunning()) << "no pending tick may run after End";
    const GameState before = hra().state();
    clock.advance(5000);
    EXPECT_EQ(hra().state().Pozice, before.Pozice);
}

// The Info window is modal, but the game behind it goes on: both windows'
// timers tick through the same driver.
TEST_F(Play, InfoOverAGameLetsTheDieRollAndTheComputerPlay) {
    playWithTheGamesOwnDie(5);
    newGame();
    click(panel().chkPCHrac[1]);
    click(panel().chkPCHrac[2]);
    click(panel().cmdStart);
    QPointer<info::FrmBorvan> infoWindow = info::FrmBorvan::open(clock, &window);
    ASSERT_TRUE(infoWindow);
    EXPECT_TRUE(infoWindow->isModal() || infoWindow->windowModality() == Qt::ApplicationModal);

    const int throwsBefore = events.throws;
    std::set<qint64> faces;
    for (int ms = 0; ms < 2500; ms += 20) {
        clock.advance(20);
        faces.insert(ui().imgKostka[0]->picture().cacheKey());
    }
    EXPECT_GE(faces.size(), 3u) << "the die keeps rolling";
    EXPECT_GE(events.throws - throwsBefore, 1) << "the computer keeps playing";
    ASSERT_TRUE(infoWindow);
    infoWindow->close();
}

}  // namespace
}  // namespace panoly
