// The game's rhythm on the virtual clock: the rolling die, the blink, the
// pause after an unusable throw, the computer's one-second delays, and New
// game at awkward moments.
#include <array>
#include <set>
#include <string>

#include "game_fixture.h"
#include "handle_keeper.h"

namespace panoly::testing {
namespace {

// Records when throws and moves happen.
struct Recorder : GameEvents {
    explicit Recorder(const VirtualClock& c) : clock(c) {}
    void thrown(const ThrowEvent& t) override {
        throws.push_back({clock.now(), t.player, t.hod});
    }
    void moved(const MoveEvent& m) override {
        moves.push_back({clock.now(), m.player, m.piece, m.to});
    }
    struct Throw { std::int64_t t; int player, hod; };
    struct Move { std::int64_t t; int player, piece, to; };
    const VirtualClock& clock;
    std::vector<Throw> throws;
    std::vector<Move> moves;
};

class TimingTest : public GameFixture {
protected:
    TimingTest() { hra.addListener(rec); }
    Recorder rec{clock};
};

TEST_F(TimingTest, TheDieShowsANewFaceEveryTenthOfASecond) {
    start(2);
    scriptFaces({3, 6, 2});
    clock.advance(99);
    EXPECT_EQ(hra.state().Hod, 0);
    clock.advance(1);
    EXPECT_EQ(hra.board().dieFace(), 3);
    clock.advance(100);
    EXPECT_EQ(hra.board().dieFace(), 6);
    EXPECT_EQ(hra.state().Hod, 6);
    clock.advance(100);
    EXPECT_EQ(hra.board().dieFace(), 2);
}

TEST_F(TimingTest, TheNameOfThePlayerOnTurnBlinksEveryHalfSecond) {
    start(2);
    random.push(rFor(4, 1, 5), 20);  // the die rolls meanwhile
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
        clock.advance(500);
        seen.push_back(hra.board().labelVisible(1));
        EXPECT_TRUE(hra.board().labelVisible(2));
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

TEST_F(TimingTest, APersonsUnusableThrowPausesOneSecondWithTheFaceShown) {
    start(2);
    scriptFaces({3});
    clock.advance(100);
    hra.clickDie();
    ASSERT_EQ(rec.throws.size(), 1u);
    clock.advance(999);
    EXPECT_FALSE(hra.board().dieEnabled());
    EXPECT_EQ(hra.board().dieFace(), 3);
    hra.clickDie();
    EXPECT_EQ(rec.throws.size(), 1u) << "the die cannot be thrown during the pause";
    clock.advance(1);
    EXPECT_TRUE(hra.board().dieEnabled());
    EXPECT_TRUE(hra.tmrKostka().running());
}

TEST_F(TimingTest, AComputerThrowsOneSecondAfterStartAndMovesOneSecondLater) {
    start(2, {1});
    EXPECT_FALSE(hra.board().dieEnabled()) << "never enabled for a computer";
    random.push(rFor(6, 1, 5), 200);
    clock.advance(999);
    EXPECT_TRUE(rec.throws.empty());
    clock.advance(1);
    ASSERT_EQ(rec.throws.size(), 1u);
    EXPECT_EQ(rec.throws[0].hod, 6);
    clock.advance(999);
    EXPECT_TRUE(rec.moves.empty());
    clock.advance(1);
    ASSERT_EQ(rec.moves.size(), 1u);
    EXPECT_EQ(rec.moves[0].t, 2000);
    clock.advance(1000);
    ASSERT_EQ(rec.throws.size(), 2u);
    EXPECT_EQ(rec.throws[1].t, 3000) << "a six throws again a second after the move";
    EXPECT_FALSE(hra.board().dieEnabled());
}

TEST_F(TimingTest, AComputersFurtherThrowsComeTwoSecondsApart) {
    start(2, {2}, 2);
    random.push(rFor(3, 1, 5), 200);
    clock.advance(5000);
    ASSERT_EQ(rec.throws.size(), 3u);
    EXPECT_EQ(rec.throws[0].t, 1000);
    EXPECT_EQ(rec.throws[1].t, 3000);
    EXPECT_EQ(rec.throws[2].t, 5000);
    EXPECT_EQ(hra.state().NaTahu, 1) << "the third throw without a six passes the turn";
    clock.advance(999);
    EXPECT_FALSE(hra.board().dieEnabled());
    clock.advance(1);
    EXPECT_TRUE(hra.board().dieEnabled()) << "the next player's die is live after the pause";
}

TEST_F(TimingTest, WithOneMovablePieceTheComputerAlwaysMovesIt) {
    start(2, {1});
    place(2, 10);  // piece 2 out, the rest in the base
    random.push(rFor(3, 1, 5), 9);  // the die rolls to a 3 until the computer throws at 1000 ms
    // The piece choice draws pieces 1, 3, 4 and 1 before it hits 2.
    for (int k : {1, 3, 4, 1, 2}) random.push(rFor(k, 1, 3));
    clock.advance(2000);
    ASSERT_EQ(rec.moves.size(), 1u);
    EXPECT_EQ(rec.moves[0].piece, 2);
    EXPECT_EQ(hra.state().Pozice[2], 13);
    EXPECT_EQ(random.left(), 0u);
}

TEST_F(TimingTest, NewGameDuringAPauseLetsThePersonThrowWithThePanelOpen) {
    start(2);
    scriptFaces({2});
    clock.advance(100);
    hra.clickDie();
    hra.mnuNovaHra_Click();
    EXPECT_TRUE(hra.panel().visible());
    clock.advance(1000);
    EXPECT_TRUE(hra.board().dieEnabled());
    EXPECT_TRUE(hra.tmrKostka().running());
    EXPECT_TRUE(hra.panel().visible());
}

TEST_F(TimingTest, NewGameWhileAPersonIsOnTurnFreezesTheDieNotTheBlink) {
    start(2);
    random.push(rFor(4, 1, 5), 3);
    clock.advance(300);
    hra.mnuNovaHra_Click();
    const int face = hra.board().dieFace();
    clock.advance(2000);
    EXPECT_EQ(hra.board().dieFace(), face);
    EXPECT_FALSE(hra.board().dieEnabled());
    EXPECT_TRUE(hra.tmrUrceniHrace().running());
    EXPECT_TRUE(runningTimers().size() == 1u);
}

// The computer's piece search must end even when its pieces were disabled
// during its one-second wait: by New game, or by a person's click.
TEST_F(TimingTest, NewGameDuringTheComputersMoveWaitNeverHangs) {
    start(2, {1});
    random.push(rFor(6, 1, 5), 200);
    clock.advance(1000);  // the computer throws a six: every piece offered
    ASSERT_EQ(enabledPieces().size(), 4u);
    hra.mnuNovaHra_Click();
    clock.advance(5000);
    EXPECT_TRUE(rec.moves.empty());
    EXPECT_TRUE(enabledPieces().empty());
}

TEST_F(TimingTest, APersonCannotMoveTheComputersPiecesAndItsMoveStillComes) {
    start(2, {1});
    random.push(rFor(6, 1, 5), 200);
    clock.advance(1000);
    ASSERT_TRUE(hra.board().piece(1).enabled);
    hra.clickPiece(1);
    EXPECT_TRUE(rec.moves.empty());
    clock.advance(1000);
    ASSERT_EQ(rec.moves.size(), 1u);
    EXPECT_EQ(rec.moves[0].player, 1);
}

// START replaces the game behind the panel: whatever the old game still had
// pending (a pause, the computer's throw or move) must not reach the new one.
TEST_F(TimingTest, StartDuringAPauseOfTheReplacedGameKeepsOneThrowPerLiveDie) {
    start(2);
    scriptFaces({3});
    clock.advance(100);
    hra.clickDie();  // all in the base, no six: a pause, then another throw
    ASSERT_TRUE(hra.tmrCekaniKostky().running());
    clock.advance(300);
    hra.mnuNovaHra_Click();
    hra.cmdStart_Click();
    scriptFaces({6});
    clock.advance(100);
    hra.clickDie();
    ASSERT_EQ(enabledPieces(), (std::set<int>{1, 2, 3, 4}));
    clock.advance(2000);  // well past where the old pause would have ended
    EXPECT_FALSE(hra.board().dieEnabled());
    EXPECT_FALSE(hra.tmrKostka().running());
    scriptFaces({2});
    hra.clickDie();
    EXPECT_EQ(rec.throws.size(), 2u);  // the old game's throw and the new one's six
    hra.clickPiece(1);
    EXPECT_EQ(hra.state().Pozice[1], 1);
    EXPECT_TRUE(enabledPieces().empty());
}

TEST_F(TimingTest, TheReplacedGamesComputerThrowNeverThrowsForAPerson) {
    start(2, {1});
    random.push(rFor(3, 1, 5), 200);  // the die rolls meanwhile
    clock.advance(500);  // the computer's throw is due in half a second
    hra.mnuNovaHra_Click();
    hra.clickComputerBox(1);   // player 1 is now a person
    hra.cmdStart_Click();
    clock.advance(3000);
    EXPECT_TRUE(rec.throws.empty());
    EXPECT_TRUE(hra.board().dieEnabled());
    EXPECT_TRUE(hra.tmrKostka().running());
}

TEST_F(TimingTest, AComputerStartingTheNewGameWaitsItsFullSecond) {
    start(2, {1});
    random.push(rFor(3, 1, 5), 200);
    clock.advance(900);
    hra.mnuNovaHra_Click();
    hra.cmdStart_Click();
    const std::int64_t started = clock.now();
    clock.advance(999);
    EXPECT_TRUE(rec.throws.empty());
    clock.advance(1);
    ASSERT_EQ(rec.throws.size(), 1u);
    EXPECT_EQ(rec.throws[0].t, started + 1000);
}

TEST_F(TimingTest, TheReplacedGamesComputerMoveNeverMovesInTheNewGame) {
    start(2, {1});
    random.push(rFor(6, 1, 5), 200);
    clock.advance(1000);  // the computer throws a six; its move is due in a second
    ASSERT_TRUE(hra.tmrHraPC().running());
    hra.mnuNovaHra_Click();
    hra.cmdStart_Click();
    clock.advance(999);   // the new game's first throw comes at 1000 ms
    EXPECT_TRUE(rec.moves.empty());
    EXPECT_FALSE(hra.tmrHraPC().running());
}

TEST_F(TimingTest, EndOfGameLeavesOnlyTheBlinkRunning) {
    start(1);
    for (int k = 1; k <= 3; ++k) place(k, 41 + k);
    place(4, 40);
    random.push(rFor(1, 1, 5), 200);
    clock.advance(100);
    hra.clickDie();
    hra.clickPiece(4);
    ASSERT_TRUE(hra.gameOver());
    EXPECT_EQ(runningTimers(), (std::vector<const Timer*>{&hra.tmrUrceniHrace()}));
    EXPECT_FALSE(hra.board().dieEnabled());
    EXPECT_TRUE(enabledPieces().empty());
}


// --- Every throw a fresh draw ---------------------------------------------------

// Every way a person's die comes live; a new way is one more row.
enum class LiveAfter { Start, APause, AMovedSix, ATurnPassedAfterAMove, ATurnPassedOnAnUnusableThrow, Escape, StartOverAHeldDie };

struct QuickPress {
    LiveAfter after;
    int ms;            // after the die became live, before its first tick at 100
    bool laterGame;    // a game of this run was played before
};

std::string quickPressName(const QuickPress& press) {
    static const std::array<const char*, 7> names{"Start", "APause", "AMovedSix", "ATurnPassedAfterAMove",
                                                  "ATurnPassedOnAnUnusableThrow", "Escape", "StartOverAHeldDie"};
    return std::string(press.laterGame ? "LaterGame_" : "FirstGame_") +
           names[static_cast<std::size_t>(press.after)] + "_" + std::to_string(press.ms) + "ms";
}

void PrintTo(const QuickPress& press, std::ostream* os) { *os << quickPressName(press); }

class FreshThrow : public TimingTest, public ::testing::WithParamInterface<QuickPress> {
protected:
    // Throws `face` once the die has ticked to it.
    void throwAfterATick(int face) {
        scriptFaces({face});
        clock.advance(kDieTickMs);
        hra.clickDie();
    }

    // Brings the die to life for a person as `after` says, its face standing
    // at `shown` where a throw came before; returns the player whose die it is.
    int bringToLife(LiveAfter after, int shown) {
        start(2);
        switch (after) {
        case LiveAfter::Start:
            return 1;
        case LiveAfter::APause:
            throwAfterATick(shown);  // all in the base: a throw again after the pause
            clock.advance(kPauseMs);
            return 1;
        case LiveAfter::AMovedSix:
            place(1, 5);
            throwAfterATick(6);
            hra.clickPiece(1);
            return 1;
        case LiveAfter::ATurnPassedAfterAMove:
            place(1, 5);
            throwAfterATick(shown);
            hra.clickPiece(1);
            return 2;
        case LiveAfter::ATurnPassedOnAnUnusableThrow:
            for (int i = 0; i < 3; ++i) {
                throwAfterATick(shown);
                clock.advance(kPauseMs);
            }
            return 2;
        case LiveAfter::Escape:
            // New game stops the die where the face can be read.
            scriptFaces({shown});
            clock.advance(kDieTickMs);
            hra.mnuNovaHra_Click();
            hra.closePanel();
            return 1;
        case LiveAfter::StartOverAHeldDie:
            scriptFaces({shown});
            clock.advance(kDieTickMs);
            hra.mnuNovaHra_Click();
            hra.cmdStart_Click();
            return 1;
        }
        return 0;
    }
};

// A press before the die's first tick throws a face drawn for it, shown on
// the die and evaluated, never the face that stood on the die nor 0.
TEST_P(FreshThrow, APressBeforeTheFirstTickThrowsANewFace) {
    const auto [after, ms, laterGame] = GetParam();
    if (laterGame) {
        start(2);
        throwAfterATick(5);  // the replaced game leaves a face on the die
    } else {
        EXPECT_EQ(hra.state().Hod, 0) << "a new program's die shows 0 until its first tick";
    }
    const int shown = after == LiveAfter::AMovedSix ? 6 : 1;
    const int player = bringToLife(after, shown);
    ASSERT_TRUE(hra.personMayThrow());
    ASSERT_EQ(hra.state().NaTahu, player);
    ASSERT_EQ(random.left(), 0u);
    clock.advance(ms);
    ASSERT_EQ(random.left(), 0u) << "no tick before 100 ms";
    scriptFaces({3});
    rec.throws.clear();
    hra.clickDie();
    ASSERT_EQ(rec.throws.size(), 1u);
    EXPECT_EQ(rec.throws[0].player, player);
    EXPECT_EQ(rec.throws[0].hod, 3);
    EXPECT_EQ(hra.board().dieFace(), 3) << "the throw is the face the die shows";
    EXPECT_EQ(random.left(), 0u) << "exactly one draw for the throw";
}

std::vector<QuickPress> everyQuickPress() {
    std::vector<QuickPress> out;
    for (LiveAfter after : {LiveAfter::Start, LiveAfter::APause, LiveAfter::AMovedSix, LiveAfter::ATurnPassedAfterAMove,
                            LiveAfter::ATurnPassedOnAnUnusableThrow, LiveAfter::Escape, LiveAfter::StartOverAHeldDie})
        for (int ms : {0, 1, 50, 99})
            for (bool laterGame : {false, true}) out.push_back({after, ms, laterGame});
    return out;
}

INSTANTIATE_TEST_SUITE_P(QuickPresses, FreshThrow, ::testing::ValuesIn(everyQuickPress()),
                         [](const auto& param) { return quickPressName(param.param); });

// Once the die has ticked, the throw is the face it shows: no extra draw, so
// the rolling die and the computer's pacing draw exactly as before.
TEST_F(TimingTest, AfterATickTheThrowIsTheFaceShownWithoutAnotherDraw) {
    start(2);
    scriptFaces({4});
    clock.advance(kDieTickMs + 50);
    hra.clickDie();
    ASSERT_EQ(rec.throws.size(), 1u);
    EXPECT_EQ(rec.throws[0].hod, 4);
    EXPECT_EQ(random.left(), 0u);
}

// A person who answers every "may throw" at once never sees the die repeat
// itself: a run of quick throws follows the scripted draws, not the first face.
TEST_F(TimingTest, QuickThrowsInARowAreEachDrawnAfresh) {
    start(1);
    std::vector<int> thrown;
    for (int face : {2, 4, 5, 6}) {
        scriptFaces({face});
        hra.clickDie();  // the very moment the die is live
        thrown.push_back(rec.throws.back().hod);
        if (face == 6) break;
        clock.advance(kPauseMs);
    }
    EXPECT_EQ(thrown, (std::vector<int>{2, 4, 5, 6}));
}

// --- Escape over a computer's held move ---------------------------------------

// New game holds a computer's offered pieces; Escape gives them back, and the
// move comes a second after the board is in view again, whether the move
// timer ran out behind the panel or was still waiting.
class HeldComputerMove : public TimingTest, public ::testing::WithParamInterface<int> {};

TEST_P(HeldComputerMove, ComesASecondAfterEscape) {
    const int panelOpenMs = GetParam();
    start(2, {2}, 2);
    random.push(rFor(6, 1, 5), kComputerDelayMs / kDieTickMs - 1);  // the throw comes before the tenth tick
    clock.advance(kComputerDelayMs);  // the computer throws a 6: all four pieces offered
    ASSERT_EQ(rec.throws.size(), 1u);
    ASSERT_EQ(random.left(), 0u);
    ASSERT_EQ(enabledPieces(), (std::set<int>{5, 6, 7, 8}));
    clock.advance(300);
    hra.mnuNovaHra_Click();
    clock.advance(panelOpenMs);
    EXPECT_TRUE(rec.moves.empty()) << "nothing moves behind the panel";
    hra.closePanel();
    const std::int64_t escapedAt = clock.now();
    EXPECT_EQ(enabledPieces(), (std::set<int>{5, 6, 7, 8}));
    random.push(rFor(6, 5, 7));  // the move's choice of piece
    clock.advance(kComputerDelayMs - 1);
    EXPECT_TRUE(rec.moves.empty());
    clock.advance(1);
    ASSERT_EQ(rec.moves.size(), 1u);
    EXPECT_EQ(rec.moves[0].t, escapedAt + kComputerDelayMs);
    EXPECT_EQ(rec.moves[0].piece, 6);
}

// 200 ms: the move timer still waits; 700 and 5000 ms: it ran out behind the panel.
INSTANTIATE_TEST_SUITE_P(PanelOpenFor, HeldComputerMove, ::testing::Values(200, 700, 5000));

}  // namespace
}  // namespace panoly::testing

namespace panoly::testing {
namespace {

// A driver holds handles to the game's timers, not the timers: whatever it
// delivers, only the ticks the game armed run. On a person's turn the
// computer's throw and move and the pause are not armed, so ticks
// delivered to every timer, again and again, roll the die and blink the
// name but throw nothing; on the computer's turn its throw is armed and the
// same delivery throws.
TEST_F(TimingTest, ADriverDeliversOnlyTheTicksTheGameArmed) {
    start(2, {2});
    HandleKeeper keeper;
    hra.attachTimers(keeper);
    random.push(rFor(4, 1, 5), 20);
    for (int i = 0; i < 5; ++i) keeper.deliverEveryTick();
    EXPECT_TRUE(rec.throws.empty()) << "a throw on a person's turn without a click";
    EXPECT_TRUE(hra.personMayThrow());
    EXPECT_EQ(brokenInvariant(hra), "");

    hra.mnuNovaHra_Click();
    hra.clickStarter(2);
    hra.cmdStart_Click();
    ASSERT_TRUE(hra.computerOnTurn());
    keeper.deliverEveryTick();
    ASSERT_EQ(rec.throws.size(), 1u) << "the computer's throw is armed";
    EXPECT_EQ(rec.throws[0].player, 2);
    EXPECT_EQ(brokenInvariant(hra), "");
}

}  // namespace
}  // namespace panoly::testing
