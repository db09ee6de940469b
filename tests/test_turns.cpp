// Turn change, finishing order and the podium.
#include "game_fixture.h"

namespace panoly::testing {
namespace {

class TurnTest : public GameFixture {
protected:
    void begin(int players) {
        hra.PripravHru();
        hra.state.PocetHracu = static_cast<i16>(players);
        hra.state.NaTahu = 1;
    }
    void bringHome(int p) {
        for (int i = 0; i < 4; ++i) place(firstPiece(p) + i, 41 + i, p > 1, p > 1);
    }
    // Player p ends a turn with all pieces home.
    void finish(int p) {
        bringHome(p);
        hra.state.NaTahu = static_cast<i16>(p);
        hra.DalsiHrac(true);
    }
    std::array<int, 4> slots() const {
        return {0, hra.board.slotPlayer(1), hra.board.slotPlayer(2), hra.board.slotPlayer(3)};
    }
    std::array<int, 5> places() const {
        std::array<int, 5> out{};
        for (int p = 1; p <= 4; ++p) out[p] = hra.state.Hraci[p][0];
        return out;
    }
};

TEST_F(TurnTest, WorkedFinishingOrderThreeOneFour) {
    begin(4);
    finish(3);
    EXPECT_EQ(places(), (std::array<int, 5>{0, 0, 0, 4, 0}));
    EXPECT_EQ(hra.state.NaTahu, 4);
    finish(1);
    EXPECT_EQ(places(), (std::array<int, 5>{0, 4, 0, 3, 0}));
    EXPECT_EQ(hra.state.NaTahu, 2);
    EXPECT_FALSE(hra.gameOver());
    finish(4);
    ASSERT_TRUE(hra.gameOver());
    EXPECT_EQ(places(), (std::array<int, 5>{0, 2, 0, 1, 3})) << "after the podium's adjustment";
    EXPECT_EQ(slots(), (std::array<int, 4>{0, 3, 1, 4}));
    EXPECT_EQ(hra.state.NaTahu, 4) << "the last mover keeps the turn";
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(hra.board.podiumVisible(i));
    EXPECT_EQ(hra.board.podiumPos(), (Point{0, 0}));
}

struct EndCase {
    const char* name;
    int players;
    std::vector<int> finishers;     // in order; the game must end after the last
    std::array<int, 4> slots;       // slot 1..3 players
};

class GameEnd : public TurnTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEnd, EndsAfterTheRightFinisherWithTheRightPodium) {
    const EndCase& c = GetParam();
    begin(c.players);
    for (std::size_t i = 0; i < c.finishers.size(); ++i) {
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
    begin(2);
    finish(2);
    EXPECT_EQ(slots(), (std::array<int, 4>{0, 2, 1, 0})) << "no third place in a two-player game";
}

TEST_F(TurnTest, ThreePlayersTakeTurnsOneTwoThree) {
    begin(3);
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        hra.DalsiHrac(true);
        order.push_back(hra.state.NaTahu);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 2, 3}));
}

TEST_F(TurnTest, AFinishedPlayerIsSkipped) {
    begin(4);
    hra.state.Hraci[2][0] = 4;
    hra.DalsiHrac(true);
    EXPECT_EQ(hra.state.NaTahu, 3);
}

TEST_F(TurnTest, AfterAMoveTheDieIsLiveAtOnceAfterAnUnusableThrowAfterAPause) {
    begin(2);
    hra.state.PocetHodu = 2;
    hra.DalsiHrac(true);
    EXPECT_TRUE(hra.tmrKostka.running());
    EXPECT_TRUE(hra.board.dieEnabled());
    EXPECT_EQ(hra.state.PocetHodu, 0);

    scriptFaces({2});        // before the die's first tick the throw draws its face
    hra.imgKostka_Click(0);  // stops the die
    hra.tmrCekaniKostky.stop();
    hra.state.PocetHodu = 3;
    hra.DalsiHrac(false);
    EXPECT_FALSE(hra.tmrKostka.running());
    EXPECT_FALSE(hra.board.dieEnabled());
    EXPECT_TRUE(hra.tmrCekaniKostky.running());
}

TEST_F(TurnTest, EveryLabelIsVisibleAfterATurnChange) {
    begin(4);
    hra.board.showLabel(1, false);
    hra.board.showLabel(3, false);
    hra.DalsiHrac(true);
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(hra.board.labelVisible(p));
}

TEST_F(TurnTest, OnePlayerGetsTheTurnBackAfterAnUnusableThrow) {
    begin(1);
    hra.state.PocetHodu = 2;
    hra.state.Hod = 2;
    hra.imgKostka_Click(0);  // third throw without a six
    EXPECT_EQ(hra.state.NaTahu, 1);
    EXPECT_TRUE(hra.tmrCekaniKostky.running());
    clock.advance(1000);
    EXPECT_TRUE(hra.board.dieEnabled());
    EXPECT_TRUE(hra.tmrKostka.running());
}

TEST_F(TurnTest, ASixThatBringsTheLastPieceHomeThrowsAgainFirst) {
    begin(2);
    for (int i = 0; i < 3; ++i) place(1 + i, 41 + i);
    place(4, 38);
    hra.state.Hod = 6;
    hra.imgFig_Click(4);
    EXPECT_EQ(hra.state.Pozice[4], 44);
    EXPECT_EQ(hra.state.Hraci[1][0], 0) << "recorded only when the turn ends";
    EXPECT_EQ(hra.state.NaTahu, 1);
    scriptFaces({3});        // the die came live again: the throw is a fresh draw
    hra.imgKostka_Click(0);  // nothing can move, nobody in the base
    EXPECT_TRUE(hra.gameOver());
    EXPECT_EQ(hra.board.slotPlayer(1), 1);
}

}  // namespace
}  // namespace panoly::testing
