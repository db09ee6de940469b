// The game state at program start and after START: what it resets and what
// it keeps; and the board's coordinate tables.
#include "game_fixture.h"

namespace panoly::testing {
namespace {

using StateTest = GameFixture;

// The fixture has entered no position and pressed no START, so a value-initialised GameState is
// the baseline every field is compared against.
TEST_F(StateTest, EverythingIsZeroBeforeTheFirstStart) {
    const GameState zero{};
    EXPECT_EQ(hra.state().Pozice, zero.Pozice);
    EXPECT_EQ(hra.state().Hraci, zero.Hraci);
    EXPECT_EQ(hra.state().Hod, 0);
    EXPECT_EQ(hra.state().NaTahu, 0);
    // No timer runs before START: the die does not roll and no name blinks.
    EXPECT_TRUE(runningTimers().empty());
}

TEST_F(StateTest, StartResetsPiecesAndPlacesAndTakesThePlayersFromThePanel) {
    PositionBuilder at(4);
    // Players 1 and 2 home, the others' pieces on the ring.
    for (int k = 1; k <= kPieces; ++k) at.piece(k, k <= 8 ? kHomeOffset + (k - 1) % 4 + 1 : k + 20);
    // The entered position differs from a fresh game in every field START touches: finished
    // players, computer flags, player 4 on turn, two earlier throws and a face of 5.
    enter(at.finished(1, 4).finished(2, 3).computer(2).computer(4).onTurn(4).throwsBefore(2).throwing(5));

    const auto start = [this] {
        hra.mnuNovaHra_Click();
        hra.clickPlayerCount(3);
        // A click flips a box, so each box is clicked only where it differs from p % 2; the boxes
        // end ticked for players 1 and 3 whatever they showed before.
        for (int p = 1; p <= 4; ++p)
            if (hra.panel().computer(p) != p % 2) hra.clickComputerBox(p);
        hra.clickStarter(2);
        hra.cmdStart_Click();
    };
    // START runs twice and the runs are compared, so the second START, which begins from a started
    // game rather than the entered one, must give the same pieces.
    start();
    const GameState once = hra.state();
    start();

    EXPECT_EQ(hra.state().Pozice, once.Pozice);
    EXPECT_EQ(hra.state().PresCtyricet, once.PresCtyricet);
    for (int k = 1; k <= kPieces; ++k) {
        EXPECT_EQ(hra.state().Pozice[k], 0);
        EXPECT_EQ(hra.state().PresCtyricet[k], kFalse);
        EXPECT_EQ(hra.state().ZaSedmou[k], kFalse);
    }
    for (int p = 1; p <= 4; ++p) {
        // Player 4 is checked too, although only three play.
        EXPECT_EQ(hra.state().Hraci[p][0], 0);
        EXPECT_EQ(hra.state().Hraci[p][1], p % 2) << "the computer flag comes from the panel";
    }
    EXPECT_EQ(hra.state().PocetHracu, 3);
    // The starter option sets who is on turn, replacing the entered player 4.
    EXPECT_EQ(hra.state().NaTahu, 2);
    EXPECT_EQ(hra.state().Hod, 5) << "the face stands until the die ticks";
    // The two throws entered before are forgotten.
    EXPECT_EQ(hra.state().PocetHodu, 0);
}

// Each arm's end square lies beside that player's first home square.
TEST(Geometry, ArmEndsAdjoinTheHomeRows) {
    struct Pair { int square, home; };
    // Home squares come four to a player (1, 5, 9, 13), each paired with the ring square ending
    // the arm before it.
    for (auto [square, home] : {Pair{40, 1}, Pair{10, 5}, Pair{20, 9}, Pair{30, 13}}) {
        const Point a = kTrasa[square], b = kDomecek[home];
        const int distance = std::abs(a.x - b.x) + std::abs(a.y - b.y);
        // The two squares must share a row or a column and lie at most 50 units apart.
        EXPECT_TRUE((a.x == b.x || a.y == b.y) && distance <= 50) << square;
    }
}

TEST(Geometry, EverySquareIsInsideTheBoardAndNoTwoCoincide) {
    std::set<std::pair<int, int>> seen;
    auto check = [&](Point p) {
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.x + kPieceWidth, kBoardSize);
        EXPECT_LE(p.y + kPieceHeight, kBoardSize);
        // insert() returns false for a coordinate already seen, so a square coinciding with any of
        // the 72 others fails here.
        EXPECT_TRUE(seen.insert({p.x, p.y}).second) << p.x << "," << p.y;
    };
    for (int k = 1; k <= 40; ++k) check(kTrasa[k]);
    for (int k = 1; k <= 16; ++k) check(kZaklad[k]);
    for (int k = 1; k <= 16; ++k) check(kDomecek[k]);
}

}  // namespace
}  // namespace panoly::testing
