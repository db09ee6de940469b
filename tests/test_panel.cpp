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
    hra.clickPlayerCount(4);
    hra.clickPlayerCount(1);  // from the widest and the narrowest state
    hra.clickPlayerCount(count);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(hra.panel().nameEnabled(p), enabled[p]) << p;
        EXPECT_EQ(hra.panel().computerEnabled(p), enabled[p]) << p;
        EXPECT_EQ(hra.panel().starterEnabled(p), enabled[p]) << p;
    }
    EXPECT_TRUE(hra.panel().starterEnabled(0));
}

INSTANTIATE_TEST_SUITE_P(Counts, PlayerCount,
                         ::testing::Values(CountCase{1, {false, true, false, false, false}},
                                           CountCase{2, {false, true, true, false, false}},
                                           CountCase{3, {false, true, true, true, false}},
                                           CountCase{4, {false, true, true, true, true}}));

TEST_F(PanelTest, StoredStateIsATwoPlayerGameWithPlayerOneStarting) {
    EXPECT_FALSE(hra.panel().visible());
    EXPECT_EQ(hra.panel().playerCount(), 2);
    EXPECT_EQ(hra.panel().starter(), 1);
    EXPECT_EQ(hra.panel().name(3), "hráč 3");
    EXPECT_FALSE(hra.panel().nameEnabled(3));
    EXPECT_EQ(hra.panel().starterCaption(0), "náhodně");
    EXPECT_EQ(hra.board().labelCaption(4), "hráč 4");
}

TEST_F(PanelTest, TheComputerBoxWritesPCAndTheDefaultNameEverywhere) {
    hra.typeName(2, "Eva");
    hra.clickComputerBox(2);
    EXPECT_EQ(hra.panel().name(2), "PC");
    EXPECT_EQ(hra.panel().starterCaption(2), "PC");
    EXPECT_EQ(hra.board().labelCaption(2), "PC");
    hra.clickComputerBox(2);
    EXPECT_EQ(hra.panel().name(2), "hráč 2") << "the typed name does not come back";
    EXPECT_EQ(hra.panel().starterCaption(2), "hráč 2");
    EXPECT_EQ(hra.board().labelCaption(2), "hráč 2");
}

TEST_F(PanelTest, AnyNameReachesItsOptionAndLabelAsItIs) {
    for (const std::string& name : {std::string(), std::string("Žluťoučký kůň 🐎"), std::string(300, 'W')}) {
        hra.typeName(1, name);
        EXPECT_EQ(hra.panel().starterCaption(1), name);
        EXPECT_EQ(hra.board().labelCaption(1), name);
    }
}

TEST_F(PanelTest, DisabledControlsTakeNoInputAndKeepTheirValues) {
    hra.clickPlayerCount(4);
    hra.clickComputerBox(4);
    hra.clickStarter(4);
    hra.clickPlayerCount(2);
    hra.clickComputerBox(4);
    hra.typeName(4, "x");
    hra.clickStarter(3);
    EXPECT_EQ(hra.panel().computer(4), 1);
    EXPECT_EQ(hra.panel().name(4), "PC");
    EXPECT_EQ(hra.panel().starter(), 4) << "a disabled option keeps its selection";
}

TEST_F(PanelTest, TheTwoOptionGroupsAreIndependent) {
    hra.clickPlayerCount(3);
    EXPECT_EQ(hra.panel().starter(), 1);
    hra.clickStarter(0);
    EXPECT_EQ(hra.panel().playerCount(), 3);
}

TEST_F(PanelTest, StartRefusesAStartingPlayerWhoDoesNotTakePart) {
    hra.mnuNovaHra_Click();
    hra.clickPlayerCount(4);
    hra.clickStarter(4);
    hra.clickPlayerCount(2);
    hra.cmdStart_Click();
    EXPECT_TRUE(hra.panel().visible());
    EXPECT_TRUE(hra.board().introVisible());
    EXPECT_TRUE(runningTimers().empty());
    hra.clickStarter(2);
    hra.cmdStart_Click();
    EXPECT_FALSE(hra.panel().visible());
    EXPECT_EQ(hra.state().NaTahu, 2);
}

TEST_F(PanelTest, StartLaysOutThePiecesOfThePlayersTakingPart) {
    enter(PositionBuilder(4).piece(3, 17));
    start(2, {2});
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(hra.board().piece(k).pos, kZaklad[k]);
        EXPECT_EQ(hra.board().piece(k).visible, k <= 8) << k;
        EXPECT_FALSE(hra.board().piece(k).enabled);
    }
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(hra.board().labelVisible(p));
    EXPECT_EQ(hra.state().Hraci[2][1], 1);
    EXPECT_EQ(hra.state().Hraci[1][1], 0);
    EXPECT_FALSE(hra.board().introVisible());
    EXPECT_TRUE(hra.board().dieEnabled());
    EXPECT_TRUE(hra.tmrKostka().running());
    EXPECT_TRUE(hra.tmrUrceniHrace().running());
    EXPECT_FALSE(hra.tmrPCKostka().running());
}

// The game behind the panel may still run (here a pause ends there and the
// person throws): a refused START must leave its players alone.
TEST_F(PanelTest, ARefusedStartLeavesTheGameBehindThePanelAlone) {
    start(4);
    scriptFaces({2});
    clock.advance(100);
    hra.clickDie();  // no six: a pause follows
    hra.mnuNovaHra_Click();
    hra.clickStarter(4);
    hra.clickPlayerCount(3);
    hra.clickComputerBox(2);
    hra.cmdStart_Click();
    ASSERT_TRUE(hra.panel().visible());
    EXPECT_EQ(hra.state().PocetHracu, 4);
    EXPECT_EQ(hra.state().NaTahu, 1);
    EXPECT_EQ(hra.state().Hraci[2][1], 0);
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(hra.board().labelVisible(p));
    clock.advance(1000);
    EXPECT_TRUE(hra.board().dieEnabled()) << "player 1's pause ends behind the panel";
}

TEST_F(PanelTest, ARandomStartDrawsFromAllTakingPartPlayers) {
    hra.clickStarter(0);
    hra.clickPlayerCount(1);
    hra.cmdStart_Click();
    EXPECT_EQ(hra.state().NaTahu, 1) << "one player starts without a draw";
    EXPECT_EQ(random.left(), 0u);
    for (int players = 2; players <= 4; ++players)
        for (int first = 1; first <= players; ++first) {
            hra.mnuNovaHra_Click();
            hra.clickPlayerCount(players);
            random.push(rFor(first, 1, players - 1));
            hra.cmdStart_Click();
            EXPECT_EQ(hra.state().NaTahu, first);
        }
}

TEST_F(PanelTest, ANewGameAfterThePodiumStartsAFreshBoard) {
    start(1);
    // Three pieces home, and a 3 brings the fourth in from square 40.
    enter(PositionBuilder::from(hra).piece(1, 41).piece(2, 42).piece(3, 44).piece(4, 40).moving(3));
    hra.clickPiece(4);
    ASSERT_TRUE(hra.board().podiumVisible(0));
    hra.mnuNovaHra_Click();
    EXPECT_TRUE(hra.board().podiumVisible(0)) << "the panel opens in front of the podium";
    hra.clickPlayerCount(2);
    hra.cmdStart_Click();
    for (int i = 0; i <= 3; ++i) EXPECT_FALSE(hra.board().podiumVisible(i));
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(hra.state().Pozice[k], 0);
}

// --- Every edit of the panel, every way out of it ------------------------------

// What a person can change in the panel; each row is one kind of edit.
struct PanelEdit {
    const char* name;
    void (*edit)(Hra&);
};

const PanelEdit kPanelEdits[] = {
    {"TypeAName", [](Hra& h) { h.typeName(1, "Eliška"); }},
    {"ClearAName", [](Hra& h) { h.typeName(3, ""); }},
    {"TickAComputerBox", [](Hra& h) { h.clickComputerBox(2); }},
    {"UntickAComputerBox", [](Hra& h) { h.clickComputerBox(4); }},
    {"TickAndUntick", [](Hra& h) { h.clickComputerBox(2), h.clickComputerBox(2); }},
    {"FewerPlayers", [](Hra& h) { h.clickPlayerCount(2); }},
    {"AnotherStarter", [](Hra& h) { h.clickStarter(0); }},
    {"EverythingAtOnce", [](Hra& h) {
         h.typeName(2, "Petr"), h.clickComputerBox(1), h.clickPlayerCount(3), h.clickStarter(3);
     }},
};

enum class WayOut { Escape, Start };

struct EditCase {
    PanelEdit edit;
    WayOut out;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.edit.name << (c.out == WayOut::Escape ? "_Escape" : "_Start"); }

// Who plays the running game, as every part of the game tells it.
struct Players {
    int count;
    std::array<std::string, kPlayers + 1> names, labels;
    std::array<int, kPlayers + 1> computers;
    SetupPanel::Values panel;
    bool operator==(const Players&) const = default;
};

class PanelEdits : public GameFixture, public ::testing::WithParamInterface<EditCase> {
protected:
    Players players() const {
        Players out{hra.state().PocetHracu, {}, {}, {}, hra.panel().values()};
        for (int p = 1; p <= kPlayers; ++p) {
            out.names[p] = hra.playerName(p);
            out.labels[p] = hra.board().labelCaption(p);
            out.computers[p] = hra.state().Hraci[p][1];
        }
        return out;
    }
};

// Escape is a dialog's Cancel: the running game's players, names, labels and
// computer flags are what they were before New game, and the panel opens
// again as they stand. START takes every edit into the new game, where the
// labels, the names and the flags agree with the panel.
TEST_P(PanelEdits, EscapeUndoesThemAndStartTakesThem) {
    const auto [edit, out] = GetParam();
    hra.clickPlayerCount(4);
    hra.clickComputerBox(4);
    hra.typeName(2, "Ann");
    start(4, {}, 1);
    const Players before = players();

    hra.mnuNovaHra_Click();
    edit.edit(hra);
    if (out == WayOut::Escape) {
        hra.closePanel();
        EXPECT_EQ(players(), before);
        for (int p = 1; p <= kPlayers; ++p) EXPECT_EQ(hra.panel().starterCaption(p), hra.panel().name(p)) << p;
        for (int p = 2; p <= kPlayers; ++p) EXPECT_TRUE(hra.panel().nameEnabled(p)) << p;
    } else {
        const SetupPanel::Values edited = hra.panel().values();
        if (edited.starter == 0) random.push(rFor(1, 1, edited.playerCount - 1));
        hra.cmdStart_Click();
        ASSERT_FALSE(hra.panel().visible());
        EXPECT_EQ(hra.state().PocetHracu, edited.playerCount);
        for (int p = 1; p <= kPlayers; ++p) {
            EXPECT_EQ(hra.playerName(p), edited.names[p]) << p;
            EXPECT_EQ(hra.board().labelCaption(p), edited.names[p]) << p;
            EXPECT_EQ(hra.state().Hraci[p][1], edited.computers[p]) << p;
        }
    }
    // The next New game shows the panel as the game now stands.
    const SetupPanel::Values now = hra.panel().values();
    hra.mnuNovaHra_Click();
    hra.closePanel();
    EXPECT_EQ(hra.panel().values().names, now.names);
    EXPECT_EQ(hra.panel().values().computers, now.computers);
}

std::vector<EditCase> everyEditAndWayOut() {
    std::vector<EditCase> out;
    for (const PanelEdit& e : kPanelEdits)
        for (WayOut w : {WayOut::Escape, WayOut::Start}) out.push_back({e, w});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryEdit, PanelEdits, ::testing::ValuesIn(everyEditAndWayOut()), [](const auto& param) {
    return std::string(param.param.edit.name) + (param.param.out == WayOut::Escape ? "_Escape" : "_Start");
});

// A second New game while the panel is open keeps what the first one found:
// Escape goes back to the game, not to the half-edited panel.
TEST_F(PanelTest, EscapeAfterASecondNewGameStillUndoesEveryEdit) {
    start(2);
    hra.mnuNovaHra_Click();
    hra.clickComputerBox(2);
    hra.mnuNovaHra_Click();
    hra.typeName(1, "Eliška");
    hra.closePanel();
    EXPECT_EQ(hra.panel().computer(2), 0);
    EXPECT_EQ(hra.board().labelCaption(2), "hráč 2");
    EXPECT_EQ(hra.board().labelCaption(1), "hráč 1");
}

// A refused START leaves the panel open and the running game's names alone.
TEST_F(PanelTest, ARefusedStartKeepsTheRunningGamesNames) {
    hra.clickPlayerCount(4);
    start(4, {}, 4);
    hra.mnuNovaHra_Click();
    hra.typeName(1, "Eliška");
    hra.clickPlayerCount(2);  // player 4 still chosen to start
    hra.cmdStart_Click();
    ASSERT_TRUE(hra.panel().visible());
    EXPECT_EQ(hra.playerName(1), "hráč 1");
    hra.closePanel();
    EXPECT_EQ(hra.board().labelCaption(1), "hráč 1");
    EXPECT_EQ(hra.state().PocetHracu, 4);
}

}  // namespace
}  // namespace panoly::testing
