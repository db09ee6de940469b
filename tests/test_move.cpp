// Moving a piece: out of the base, along the ring, across the seam, into the
// home; where its image ends up; captures; what follows the move.
#include "game_fixture.h"

namespace panoly::testing {
namespace {

// One row of the move table: a piece with its position and its two lap flags before the move, the
// throw, and the position, flags and drawn point expected after it.
struct MoveCase {
    const char* name;
    int piece;
    int from;
    bool pres, za7;
    int hod;
    int to;
    bool presAfter, za7After;
    Point drawnAt;
};

class MoveTest : public GameFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, EndsOnItsTargetWithItsFlags) {
    const MoveCase& c = GetParam();
    // The position is built fresh for each row, with the piece's owner on turn, so rows do not
    // depend on one another.
    enter(PositionBuilder(4).onTurn(ownerOf(c.piece)).piece(c.piece, c.from, c.pres, c.za7).moving(c.hod));

    hra.clickPiece(c.piece);

    EXPECT_EQ(hra.state().Pozice[c.piece], c.to);
    // The flags are compared against kTrue, so any stored value other than kTrue counts as false
    // here.
    EXPECT_EQ(hra.state().PresCtyricet[c.piece] == kTrue, c.presAfter);
    EXPECT_EQ(hra.state().ZaSedmou[c.piece] == kTrue, c.za7After);
    // The drawn point is checked apart from the state, so a piece whose state moves while its
    // image stays behind fails here.
    EXPECT_EQ(hra.board().piece(c.piece).pos, c.drawnAt);
}

// From the rows: player 2's piece at 38 with a 5 wraps past 40 to 3 and gains the first flag.
// Player 1's piece at 40 with a 1 goes into 41 instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Rules, MoveTest,
    ::testing::Values(
        MoveCase{"Player1LeavesBase", 1, 0, false, false, 6, 1, false, false, {42, 208}},
        MoveCase{"Player3LeavesBase", 11, 0, false, false, 6, 21, false, false, {499, 300}},
        MoveCase{"Player1FromThirtyEightToLastHome", 2, 38, false, false, 6, 44, false, false, {223, 254}},
        MoveCase{"Player1FromFortyToHomeOne", 3, 40, false, false, 1, 41, false, false, {87, 254}},
        MoveCase{"Player2AcrossTheSeam", 5, 38, false, false, 5, 3, true, false, {133, 208}},
        MoveCase{"Player2PastSevenIntoHome", 6, 5, true, false, 6, 41, true, true, {271, 70}},
        MoveCase{"Player2OntoSeven", 7, 3, true, false, 4, 7, true, true, {223, 116}},
        MoveCase{"Player2StopsBeforeItsStart", 8, 8, true, true, 2, 10, true, true, {271, 24}},
        MoveCase{"Player3InsideHome", 9, 41, true, true, 3, 44, true, true, {318, 254}},
        MoveCase{"Player4FromThirtyToLastHome", 13, 30, true, true, 4, 44, true, true, {271, 300}},
        MoveCase{"Player4BeforeSeamToForty", 14, 36, false, false, 4, 40, false, false, {42, 254}},
        MoveCase{"Player4AcrossSeamToOne", 15, 40, false, false, 1, 1, true, false, {42, 208}}),
    [](const auto& tc) { return std::string(tc.param.name); });

class AfterMove : public GameFixture {
protected:
    // Every later place and move builds on the game as it stands, so within one test the pieces
    // placed and moved so far all stay on the board.
    void SetUp() override { enter(PositionBuilder(4).onTurn(3)); }
    // Piece k at a position with its flags, the rest of the game as it stands.
    void place(int k, int position) { enter(PositionBuilder::from(hra).piece(k, position)); }
    void place(int k, int position, bool pres, bool za7) {
        enter(PositionBuilder::from(hra).piece(k, position, pres, za7));
    }
    // Piece k's owner threw `hod`, and piece k moves.
    void move(int k, int hod) {
        // The turn is handed to the piece's owner, so a test may move pieces out of turn order.
        enter(PositionBuilder::from(hra).onTurn(ownerOf(k)).moving(hod));
        // A fatal assertion in a void helper returns from the helper only, so the test itself runs
        // on after a failure.
        ASSERT_TRUE(hra.personMayMove(k)) << "piece " << k << " is offered";
        hra.clickPiece(k);
    }
};

TEST_F(AfterMove, LeavingTheBaseCapturesAnOpponentOnTheStartSquare) {
    place(2, 21);  // player 1's piece on player 3's start square
    move(9, 6);
    EXPECT_EQ(hra.state().Pozice[9], 21);
    EXPECT_EQ(hra.state().Pozice[2], 0);
    EXPECT_EQ(hra.board().piece(2).pos, kZaklad[2]);
    EXPECT_EQ(hra.state().NaTahu, 3) << "a six throws again";
    // After a six, the die timer runs and the die is enabled again for the same player.
    EXPECT_TRUE(hra.tmrKostka().running());
    EXPECT_TRUE(hra.board().dieEnabled());
}

TEST_F(AfterMove, ACapturedPieceLosesItsLapFlags) {
    place(6, 8, true, true);  // player 2 almost home
    // With a 3, piece 10 goes from 5 to 8, so it takes piece 6 and passes 7, which sets its second
    // flag.
    place(10, 5, true, false);
    move(10, 3);
    EXPECT_EQ(hra.state().Pozice[6], 0);
    EXPECT_EQ(hra.state().PresCtyricet[6], kFalse);
    EXPECT_EQ(hra.state().ZaSedmou[6], kFalse);
    EXPECT_EQ(hra.board().piece(6).pos, kZaklad[6]);
    EXPECT_EQ(hra.state().ZaSedmou[10], kTrue);
}

TEST_F(AfterMove, PassingOverPiecesLeavesThemAndHomesNeverCapture) {
    place(9, 41, true, true);
    place(2, 13);
    place(14, 14);
    place(6, 42, true, true);  // player 2's home square 2, also position 42
    move(9, 1);                // player 3 to its home square 2
    // Piece 6 stays at 42 although piece 9 now stands on its own home square 2.
    EXPECT_EQ(hra.state().Pozice[6], 42);

    place(11, 12, true, true);
    move(11, 4);  // over 13 and 14 onto 16
    EXPECT_EQ(hra.state().Pozice[2], 13);
    EXPECT_EQ(hra.state().Pozice[14], 14);
}

TEST_F(AfterMove, EveryPieceIsDisabledAfterwardsAndANonSixPassesTheTurn) {
    place(9, 25);
    place(10, 30);
    // With a 2, both of player 3's ring pieces are offered, so a click can be checked to disable
    // both.
    enter(PositionBuilder::from(hra).moving(2));
    ASSERT_EQ(enabledPieces(), (std::set<int>{9, 10}));
    hra.clickPiece(9);
    EXPECT_TRUE(enabledPieces().empty());
    // A 2 is not a six, so the turn passes from player 3 to player 4.
    EXPECT_EQ(hra.state().NaTahu, 4);
    EXPECT_TRUE(hra.tmrKostka().running()) << "the next die is live at once";
    EXPECT_FALSE(hra.tmrCekaniKostky().running());
}

TEST_F(AfterMove, ACapturedThirdPlayerPieceRunsAFreshLap) {
    place(9, 5, true, false);
    place(1, 2);
    move(1, 3);  // player 1 lands on 5
    // The capture must have happened, or the lap below would not start from the base.
    ASSERT_EQ(hra.state().Pozice[9], 0);

    move(9, 6);   // back onto 21
    move(9, 6);   // 27
    EXPECT_EQ(hra.state().Pozice[9], 27);
    for (int i = 0; i < 3; ++i) {
        move(9, 5);  // 32, 37, then across the seam to 2
    }
    EXPECT_EQ(hra.state().Pozice[9], 2);
    // The capture cleared the flag, so only this crossing of the seam sets it again.
    EXPECT_EQ(hra.state().PresCtyricet[9], kTrue);
    for (int i = 0; i < 3; ++i) {
        move(9, 6);  // 8, 14, 20
    }
    move(9, 1);
    EXPECT_EQ(hra.state().Pozice[9], 41) << "home only on its next arrival at 21";
}

}  // namespace
}  // namespace panoly::testing
