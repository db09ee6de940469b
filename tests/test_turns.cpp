// Turn change, finishing order and the podium.
#include "game_fixture.h"

namespace panoly::testing {
namespace {

class TurnTest : public GameFixture {
protected:
    // Starts a fresh game position for the given player count, discarding whatever an earlier call
    // left behind.
    void begin(int players) { enter(PositionBuilder(players)); }
    // Player p ends a turn with all pieces home: three are home, and a 3
    // brings the fourth from the last ring square before the home in.
    void finish(int p) {
        // Player p owns the four consecutive pieces k to k+3.
        const int k = firstPiece(p);
        // Builds on the current game rather than a new position, so places recorded by earlier
        // finish calls carry over and successive calls build up a finishing order.
        enter(PositionBuilder::from(hra)
                  .onTurn(p)
                  .piece(k, 41)
                  .piece(k + 1, 42)
                  .piece(k + 2, 44)
                  .piece(k + 3, positionAt(p, 39))
                  .moving(3));
        // Only the fourth piece may be enabled, so the click below is the single move the 3 allows
        // and it ends the turn.
        ASSERT_EQ(enabledPieces(), std::set<int>{k + 3});
        hra.clickPiece(k + 3);
    }
    // The player on turn moves a piece two squares on from its start square.
    void moveAndPass() {
        // Follows whichever player the game has put on turn, so repeated calls trace the real turn
        // order.
        const int p = hra.state().NaTahu;
        enter(PositionBuilder::from(hra).piece(firstPiece(p), startSquare(p)).moving(2));
        hra.clickPiece(firstPiece(p));
    }
    // Slot 0 is a fixed 0, so the array can be indexed directly by podium slots 1 to 3.
    std::array<int, 4> slots() const {
        return {0, hra.board().slotPlayer(1), hra.board().slotPlayer(2), hra.board().slotPlayer(3)};
    }
    // Index p holds player p's recorded place, and 0 while that player is still playing; out[0]
    // stays 0.
    std::array<int, 5> places() const {
        std::array<int, 5> out{};
        for (int p = 1; p <= 4; ++p) out[p] = hra.state().Hraci[p][0];
        return out;
    }
};

// Worked order: player 3 finishes first and is recorded as 4, then player 1 as 3. When player 4
// finishes, the end of the game turns these into places 1, 2 and 3, while player 2, still playing,
// keeps 0.
TEST_F(TurnTest, WorkedFinishingOrderThreeOneFour) {
    begin(4);
    finish(3);
    EXPECT_EQ(places(), (std::array<int, 5>{0, 0, 0, 4, 0}));
    EXPECT_EQ(hra.state().NaTahu, 4);
    finish(1);
    EXPECT_EQ(places(), (std::array<int, 5>{0, 4, 0, 3, 0}));
    EXPECT_EQ(hra.state().NaTahu, 2);
    EXPECT_FALSE(hra.gameOver());
    finish(4);
    ASSERT_TRUE(hra.gameOver());
    EXPECT_EQ(places(), (std::array<int, 5>{0, 2, 0, 1, 3})) << "after the podium's adjustment";
    EXPECT_EQ(slots(), (std::array<int, 4>{0, 3, 1, 4}));
    EXPECT_EQ(hra.state().NaTahu, 4) << "the last mover keeps the turn";
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(hra.board().podiumVisible(i));
    EXPECT_EQ(hra.board().podiumPos(), (Point{0, 0}));
}

struct EndCase {
    const char* name;
    int players;
    std::vector<int> finishers;     // in order; the game must end after the last
    // Element 0 is always 0, matching slots().
    std::array<int, 4> slots;       // slot 1..3 players
};

class GameEnd : public TurnTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEnd, EndsAfterTheRightFinisherWithTheRightPodium) {
    const EndCase& c = GetParam();
    begin(c.players);
    for (std::size_t i = 0; i < c.finishers.size(); ++i) {
        // Checked before each finisher, so a game that ends after any finisher but the last fails
        // here.
        EXPECT_FALSE(hra.gameOver()) << "ended too early";
        finish(c.finishers[i]);
    }
    EXPECT_TRUE(hra.gameOver());
    EXPECT_EQ(slots(), c.slots);
}

INSTANTIATE_TEST_SUITE_P(
    ByPlayers, GameEnd,
    ::testing::Values(EndCase{"OnePlayer", 1, {1}, {0, 1, 0, 0}},
                      EndCase{"TwoPlayersSecondFinishesFirst", 2, {2}, {0, 2, 1, 0}},
                      EndCase{"ThreePlayers", 3, {2, 3}, {0, 2, 3, 1}},
                      EndCase{"FourPlayers", 4, {4, 2, 1}, {0, 4, 2, 1}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(TurnTest, ASlotWithNoPlayerInThisGameIsEmpty) {
    begin(3);
    finish(1);
    finish(2);
    ASSERT_EQ(slots(), (std::array<int, 4>{0, 1, 2, 3}));
    // Starting a two-player game after a three-player one must clear the third slot that the
    // earlier game filled.
    begin(2);
    finish(2);
    EXPECT_EQ(slots(), (std::array<int, 4>{0, 2, 1, 0})) << "no third place in a two-player game";
}

TEST_F(TurnTest, ThreePlayersTakeTurnsOneTwoThree) {
    begin(3);
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        moveAndPass();
        order.push_back(hra.state().NaTahu);
    }
    // After player 3 the turn wraps back to 1.
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 2, 3}));
}

TEST_F(TurnTest, AFinishedPlayerIsSkipped) {
    PositionBuilder at(4);
    at.finished(2, 4);
    // Player 2's pieces 5 to 8 stand on 41 to 44 as a finished player, so the turn passes from 1
    // straight to 3.
    for (int k = 5; k <= 8; ++k) at.piece(k, 41 + k - 5);
    enter(at);
    moveAndPass();
    EXPECT_EQ(hra.state().NaTahu, 3);
}

TEST_F(TurnTest, AfterAMoveTheDieIsLiveAtOnceAfterAnUnusableThrowAfterAPause) {
    begin(2);
    moveAndPass();
    // After a move the die is live at once and the throw count is back to 0.
    EXPECT_TRUE(hra.tmrKostka().running());
    EXPECT_TRUE(hra.board().dieEnabled());
    EXPECT_EQ(hra.state().PocetHodu, 0);

    // Player 2's third throw without a six, every piece in the base.
    enter(PositionBuilder::from(hra).throwsBefore(2).throwing(2));
    // A third throw without a six, with no piece out, ends the turn: the die goes dead and only
    // the waiting timer runs.
    hra.clickDie();
    ASSERT_EQ(hra.state().NaTahu, 1);
    EXPECT_FALSE(hra.tmrKostka().running());
    EXPECT_FALSE(hra.board().dieEnabled());
    EXPECT_TRUE(hra.tmrCekaniKostky().running());
}

TEST_F(TurnTest, EveryLabelIsVisibleAfterATurnChange) {
    enter(PositionBuilder(4).piece(1, 1).moving(2));
    // One blink interval switches the label of the player on turn off.
    clock.advance(kBlinkMs);
    ASSERT_FALSE(hra.board().labelVisible(1)) << "blinked off";
    hra.clickPiece(1);
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(hra.board().labelVisible(p));
}

TEST_F(TurnTest, OnePlayerGetsTheTurnBackAfterAnUnusableThrow) {
    enter(PositionBuilder(1).throwsBefore(2).throwing(2));
    hra.clickDie();  // third throw without a six
    EXPECT_EQ(hra.state().NaTahu, 1);
    EXPECT_TRUE(hra.tmrCekaniKostky().running());
    // After 1000 ms of waiting, the single player's die comes live again.
    clock.advance(1000);
    EXPECT_TRUE(hra.board().dieEnabled());
    EXPECT_TRUE(hra.tmrKostka().running());
}

TEST_F(TurnTest, ASixThatBringsTheLastPieceHomeThrowsAgainFirst) {
    enter(PositionBuilder(2).piece(1, 41).piece(2, 42).piece(3, 43).piece(4, 38).moving(6));
    hra.clickPiece(4);
    // The six carries piece 4 from 38 to 44, yet the place is written only when the turn ends.
    EXPECT_EQ(hra.state().Pozice[4], 44);
    EXPECT_EQ(hra.state().Hraci[1][0], 0) << "recorded only when the turn ends";
    EXPECT_EQ(hra.state().NaTahu, 1);
    scriptFaces({3});  // the die came live again: the throw is a fresh draw
    // The extra throw of 3 cannot move anything, so the turn ends, the place is recorded and the
    // game is over.
    hra.clickDie();    // nothing can move, nobody in the base
    EXPECT_TRUE(hra.gameOver());
    EXPECT_EQ(hra.board().slotPlayer(1), 1);
}

}  // namespace
}  // namespace panoly::testing
