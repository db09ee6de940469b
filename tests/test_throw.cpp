// Evaluating a throw: which pieces the die value offers, and whether the
// player throws again after a pause or the turn passes.
#include "game_fixture.h"

namespace panoly::testing {
namespace {

// Move: a piece is offered. Again: the same player throws again after the pause. Pass: the turn
// goes on after the pause.
enum class Then { Move, Again, Pass };

// A position of 0 is the base, and 41 to 44 are the home squares. The two flags go to the builder
// unchanged; pres is set in the cases past the seam.
struct Piece {
    int position;
    bool pres = false;
    bool za7 = false;
};

struct ThrowCase {
    const char* name;
    int player;
    // pieces[i] becomes piece firstPiece(player) + i.
    std::array<Piece, 4> pieces;  // the player's pieces 1..4 of its group
    int hod;
    int throwsBefore;
    std::set<int> offered;        // pieces of the group (1..4) enabled after
    Then then;
    // Pieces here are numbered absolutely: {5, 8} puts player 2's first piece on square 8.
    std::vector<std::pair<int, int>> others{};  // other players' pieces: piece, position
};

// Makes gtest print a failing case by its name rather than by its bytes.
void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class ThrowTest : public GameFixture, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowTest, OffersExactlyThePiecesThatMayMove) {
    const ThrowCase& c = GetParam();
    PositionBuilder at(4);
    at.onTurn(c.player).throwsBefore(c.throwsBefore).throwing(c.hod);
    for (int i = 0; i < 4; ++i)
        at.piece(firstPiece(c.player) + i, c.pieces[i].position, c.pieces[i].pres, c.pieces[i].za7);
    for (auto [k, position] : c.others) at.piece(k, position);
    enter(at);

    hra.clickDie();

    std::set<int> offered;
    // Maps back to numbers within the group. For player 2, whose first piece is 5, piece 8 becomes
    // 4.
    for (int k : enabledPieces()) offered.insert(k - firstPiece(c.player) + 1);
    EXPECT_EQ(offered, c.offered);
    // Whatever the outcome, the die is disabled and stops rolling until a move or the pause brings
    // it back.
    EXPECT_FALSE(hra.board().dieEnabled());
    EXPECT_FALSE(hra.tmrKostka().running());
    switch (c.then) {
    case Then::Move:
        EXPECT_EQ(hra.state().PocetHodu, 0);
        EXPECT_FALSE(hra.tmrCekaniKostky().running());
        break;
    case Then::Again:
        EXPECT_EQ(hra.state().NaTahu, c.player);
        // The counter grows by one. For example, AllInBaseSecondThrowNoSix goes from 1 to 2, and a
        // third throw without a six passes instead.
        EXPECT_EQ(hra.state().PocetHodu, c.throwsBefore + 1);
        EXPECT_TRUE(hra.tmrCekaniKostky().running());
        break;
    case Then::Pass:
        // The turn goes to the next player and wraps after the last: player 4 passes to player 1.
        EXPECT_EQ(hra.state().NaTahu, c.player % 4 + 1);
        EXPECT_EQ(hra.state().PocetHodu, 0);
        // Again and Pass both wait on the pause timer before the die is live again.
        EXPECT_TRUE(hra.tmrCekaniKostky().running());
        break;
    }
}

const Piece B{0};  // in the base

// A case gives the player, its four pieces, the face, the earlier throws, the pieces offered and
// the outcome. In Player1FromFortyByFourToLastHome, 40 + 4 lands on home square 44. A throw of 5
// from 40 would overshoot it, so nothing is offered.
INSTANTIATE_TEST_SUITE_P(
    Rules, ThrowTest,
    ::testing::Values(
        ThrowCase{"AllInBaseFirstThrowNoSix", 1, {B, B, B, B}, 3, 0, {}, Then::Again},
        ThrowCase{"AllInBaseSecondThrowNoSix", 1, {B, B, B, B}, 5, 1, {}, Then::Again},
        ThrowCase{"AllInBaseThirdThrowNoSixPasses", 1, {B, B, B, B}, 1, 2, {}, Then::Pass},
        ThrowCase{"AllInBaseSixOffersAll", 3, {B, B, B, B}, 6, 2, {1, 2, 3, 4}, Then::Move},
        ThrowCase{"OwnPieceOnStartKeepsBaseShut", 2, {B, B, B, Piece{11}}, 6, 0, {4}, Then::Move},
        ThrowCase{"Player1FromFortyByFourToLastHome", 1, {Piece{40}, B, B, B}, 4, 0, {1}, Then::Move},
        ThrowCase{"Player1FromFortyByFiveOvershoots", 1, {Piece{40}, B, B, B}, 5, 0, {}, Then::Again},
        ThrowCase{"OvershootWithNobodyInBasePasses", 1, {Piece{40}, Piece{41}, Piece{42}, Piece{43}}, 5,
                  0, {}, Then::Pass},
        ThrowCase{"OwnPieceOnLastHomeSquareBlocks", 1, {Piece{40}, Piece{44}, Piece{41}, Piece{42}}, 4,
                  0, {}, Then::Pass},
        ThrowCase{"Player2AfterSeamSixToHomeOne", 2, {Piece{5, true}, B, B, B}, 6, 0, {1, 2, 3, 4}, Then::Move},
        ThrowCase{"Player2AfterSeamFiveToTen", 2, {Piece{5, true}, B, B, B}, 5, 0, {1}, Then::Move},
        ThrowCase{"Player2BeforeSeamSixAcrossIt", 2, {Piece{35}, Piece{42, true, true}, B, B}, 6, 0, {1, 3, 4},
                  Then::Move},
        ThrowCase{"Player3FromNineteenFiveToLastHome", 3, {Piece{19, true, true}, B, B, B}, 5, 0, {1},
                  Then::Move},
        ThrowCase{"Player3FromNineteenSixOvershootsAndSixThrowsAgain", 3,
                  {Piece{19, true, true}, Piece{41, true, true}, Piece{42, true, true},
                   Piece{43, true, true}},
                  6, 7, {}, Then::Again},
        ThrowCase{"Player4NoHomeFiveYetOwnPieceOnThirtyFiveMayGo", 4,
                  {Piece{29, true, true}, Piece{35}, Piece{41, true, true}, Piece{42, true, true}}, 6, 0,
                  {2}, Then::Move},
        ThrowCase{"InHomeTwoMoreToFreeLastSquare", 1, {Piece{42}, Piece{41}, B, B}, 2, 0, {1, 2}, Then::Move},
        ThrowCase{"InHomeThreeMoreNever", 1, {Piece{42}, Piece{43}, Piece{44}, Piece{41}}, 3, 0, {}, Then::Pass},
        ThrowCase{"InHomeOwnOnLastSquareBlocks", 1, {Piece{42}, Piece{44}, Piece{41}, Piece{43}}, 2, 0, {},
                  Then::Pass},
        ThrowCase{"AfterSeamOwnPieceOnRingTargetBlocks", 3,
                  {Piece{15, true, true}, Piece{18, true, true}, Piece{43, true, true}, Piece{42, true, true}},
                  3, 0, {2}, Then::Move},
        ThrowCase{"BeforeSeamOwnPieceInHomeOneDoesNotBlockRingOne", 2,
                  {Piece{38}, Piece{41, true, true}, Piece{43, true, true}, Piece{44, true, true}}, 3, 0, {1},
                  Then::Move},
        ThrowCase{"OpponentsNeverBlock", 1, {Piece{5}, B, B, B}, 3, 0, {1}, Then::Move, {{5, 8}, {9, 6}}},
        ThrowCase{"OpponentOnStartSquareDoesNotBlock", 1, {B, B, B, B}, 6, 0, {1, 2, 3, 4}, Then::Move,
                  {{13, 1}}},
        ThrowCase{"UnusableSixKeepsCounting", 1, {Piece{40}, Piece{42}, Piece{43}, Piece{44}}, 6, 5, {},
                  Then::Again}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(GameFixture, AComputerWithAnOfferedPieceStartsItsMoveTimer) {
    enter(PositionBuilder(2).computer(2).onTurn(2).throwing(6));
    // Every tick of the rolling die before the computer's throw draws a 6, so the throw is a six
    // whenever it falls.
    scriptFaces({6, 6, 6, 6, 6, 6, 6, 6, 6, 6});  // the die rolls on until the computer throws
    clock.advance(kComputerDelayMs);
    // Because a six offers all of player 2's pieces, 5 to 8, the computer's move timer is armed.
    EXPECT_TRUE(hra.tmrHraPC().running());
    EXPECT_EQ(enabledPieces(), (std::set<int>{5, 6, 7, 8}));
}

// With the default player on turn a person, a six offers pieces, but the move waits for a click,
// so no move timer starts.
TEST_F(GameFixture, APersonWithAnOfferedPieceGetsNoMoveTimer) {
    enter(PositionBuilder(2).throwing(6));
    hra.clickDie();
    EXPECT_FALSE(hra.tmrHraPC().running());
}

}  // namespace
}  // namespace panoly::testing
