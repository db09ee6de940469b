// The setup panel and START: which controls the player count enables, the
// computer boxes and names, the starting player, and what START lays out.
#include "game_fixture.h"

namespace panoly::testing {
namespace {

using PanelTest = GameFixture;

struct CountCase {
    int count;
    std::array<bool, 5> enabled;  // players 1..4
};

class PlayerCount : public GameFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(PlayerCount, EnablesExactlyTheTakingPartPlayersControls) {
    const auto [count, enabled] = GetParam();
    hra.klikPocetHracu(4);
    hra.klikPocetHracu(1);  // from the widest and the narrowest state
    hra.klikPocetHracu(count);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(hra.panel.jmenoEnabled(p), enabled[p]) << p;
        EXPECT_EQ(hra.panel.pcHracEnabled(p), enabled[p]) << p;
        EXPECT_EQ(hra.panel.zacinaEnabled(p), enabled[p]) << p;
    }
    EXPECT_TRUE(hra.panel.zacinaEnabled(0));
}

INSTANTIATE_TEST_SUITE_P(Counts, PlayerCount,
                         ::testing::Values(CountCase{1, {false, true, false, false, false}},
                                           CountCase{2, {false, true, true, false, false}},
                                           CountCase{3, {false, true, true, true, false}},
                                           CountCase{4, {false, true, true, true, true}}));

TEST_F(PanelTest, StoredStateIsATwoPlayerGameWithPlayerOneStarting) {
    EXPECT_FALSE(hra.panel.visible());
    EXPECT_EQ(hra.panel.pocetHracu(), 2);
    EXPECT_EQ(hra.panel.zacina(), 1);
    EXPECT_EQ(hra.panel.jmeno(3), "hráč 3");
    EXPECT_FALSE(hra.panel.jmenoEnabled(3));
    EXPECT_EQ(hra.panel.zacinaCaption(0), "náhodně");
    EXPECT_EQ(hra.deska.labelCaption(4), "hráč 4");
}

TEST_F(PanelTest, TheComputerBoxWritesPCAndTheDefaultNameEverywhere) {
    hra.zmenaJmena(2, "Eva");
    hra.klikPCHrac(2);
    EXPECT_EQ(hra.panel.jmeno(2), "PC");
    EXPECT_EQ(hra.panel.zacinaCaption(2), "PC");
    EXPECT_EQ(hra.deska.labelCaption(2), "PC");
    hra.klikPCHrac(2);
    EXPECT_EQ(hra.panel.jmeno(2), "hráč 2") << "the typed name does not come back";
    EXPECT_EQ(hra.panel.zacinaCaption(2), "hráč 2");
    EXPECT_EQ(hra.deska.labelCaption(2), "hráč 2");
}

TEST_F(PanelTest, AnyNameReachesItsOptionAndLabelAsItIs) {
    for (const std::string& name : {std::string(), std::string("Žluťoučký kůň 🐎"), std::string(300, 'W')}) {
        hra.zmenaJmena(1, name);
        EXPECT_EQ(hra.panel.zacinaCaption(1), name);
        EXPECT_EQ(hra.deska.labelCaption(1), name);
    }
}

TEST_F(PanelTest, DisabledControlsTakeNoInputAndKeepTheirValues) {
    hra.klikPocetHracu(4);
    hra.klikPCHrac(4);
    hra.klikZacina(4);
    hra.klikPocetHracu(2);
    hra.klikPCHrac(4);
    hra.zmenaJmena(4, "x");
    hra.klikZacina(3);
    EXPECT_EQ(hra.panel.pcHrac(4), 1);
    EXPECT_EQ(hra.panel.jmeno(4), "PC");
    EXPECT_EQ(hra.panel.zacina(), 4) << "a disabled option keeps its selection";
}

TEST_F(PanelTest, TheTwoOptionGroupsAreIndependent) {
    hra.klikPocetHracu(3);
    EXPECT_EQ(hra.panel.zacina(), 1);
    hra.klikZacina(0);
    EXPECT_EQ(hra.panel.pocetHracu(), 3);
}

TEST_F(PanelTest, StartRefusesAStartingPlayerWhoDoesNotTakePart) {
    hra.novaHra();
    hra.klikPocetHracu(4);
    hra.klikZacina(4);
    hra.klikPocetHracu(2);
    hra.klikStart();
    EXPECT_TRUE(hra.panel.visible());
    EXPECT_TRUE(hra.deska.introVisible());
    EXPECT_TRUE(runningTimers().empty());
    hra.klikZacina(2);
    hra.klikStart();
    EXPECT_FALSE(hra.panel.visible());
    EXPECT_EQ(hra.stav.NaTahu, 2);
}

TEST_F(PanelTest, StartLaysOutThePiecesOfThePlayersTakingPart) {
    hra.deska.movePiece(3, kTrasa[17]);
    start(2, {2});
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(hra.deska.piece(k).pos, kZaklad[k]);
        EXPECT_EQ(hra.deska.piece(k).visible, k <= 8) << k;
        EXPECT_FALSE(hra.deska.piece(k).enabled);
    }
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(hra.deska.labelVisible(p));
    EXPECT_EQ(hra.stav.Hraci[2][1], 1);
    EXPECT_EQ(hra.stav.Hraci[1][1], 0);
    EXPECT_FALSE(hra.deska.introVisible());
    EXPECT_TRUE(hra.deska.dieEnabled());
    EXPECT_TRUE(hra.tmrKostka.running());
    EXPECT_TRUE(hra.tmrUrceniHrace.running());
    EXPECT_FALSE(hra.tmrPCKostka.running());
}

// The game behind the panel may still run (here a pause ends there and the
// person throws): a refused START must leave its players alone.
TEST_F(PanelTest, ARefusedStartLeavesTheGameBehindThePanelAlone) {
    start(4);
    scriptFaces({2});
    clock.advance(100);
    hra.klikKostka();  // no six: a pause follows
    hra.novaHra();
    hra.klikZacina(4);
    hra.klikPocetHracu(3);
    hra.klikPCHrac(2);
    hra.klikStart();
    ASSERT_TRUE(hra.panel.visible());
    EXPECT_EQ(hra.stav.PocetHracu, 4);
    EXPECT_EQ(hra.stav.NaTahu, 1);
    EXPECT_EQ(hra.stav.Hraci[2][1], 0);
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(hra.deska.labelVisible(p));
    clock.advance(1000);
    EXPECT_TRUE(hra.deska.dieEnabled()) << "player 1's pause ends behind the panel";
}

TEST_F(PanelTest, ARandomStartDrawsFromAllTakingPartPlayers) {
    hra.klikZacina(0);
    hra.klikPocetHracu(1);
    hra.klikStart();
    EXPECT_EQ(hra.stav.NaTahu, 1) << "one player starts without a draw";
    EXPECT_EQ(random.left(), 0u);
    for (int players = 2; players <= 4; ++players)
        for (int first = 1; first <= players; ++first) {
            hra.novaHra();
            hra.klikPocetHracu(players);
            random.push(rFor(first, 1, players - 1));
            hra.klikStart();
            EXPECT_EQ(hra.stav.NaTahu, first);
        }
}

TEST_F(PanelTest, ANewGameAfterThePodiumStartsAFreshBoard) {
    start(1);
    for (int k = 1; k <= 4; ++k) place(k, 40 + k);
    hra.DalsiHrac(true);
    ASSERT_TRUE(hra.deska.podiumVisible(0));
    hra.novaHra();
    EXPECT_TRUE(hra.deska.podiumVisible(0)) << "the panel opens in front of the podium";
    hra.klikPocetHracu(2);
    hra.klikStart();
    for (int i = 0; i <= 3; ++i) EXPECT_FALSE(hra.deska.podiumVisible(i));
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(hra.stav.Pozice[k], 0);
}

}  // namespace
}  // namespace panoly::testing
