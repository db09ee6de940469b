// Entering a position: the game checks it as a puzzle's description is
// checked, refuses one no game could stand at and stays as it was, and
// stands at one it accepts with exactly the pieces the throw offers.
#include <functional>

#include "game_fixture.h"

namespace panoly::testing {
namespace {

using PositionTest = GameFixture;

// Three players, player 2 the computer, player 1 on turn before a throw;
// pieces on the ring, across the seam and in a home.
PositionBuilder aPlayablePosition() {
    // Each entry of kSpoiled below breaks one rule of this position, so it must stay playable; the
    // first test checks that before spoiling it.
    return PositionBuilder(3).computer(2).piece(1, 38).piece(2, 41).piece(5, 5).piece(9, 25).throwing(3);
}

// what labels the case in the trace; spoil changes a fresh copy of the playable position in place.
struct Spoiled {
    const char* what;
    std::function<void(Position&)> spoil;
};

// k is the piece number, from 1; position is its square, 0 being the base, as the spoiled cases
// use it.
void piece(Position& at, int k, int position) { at.state.Pozice[k] = static_cast<i16>(position); }

const Spoiled kSpoiled[] = {
    {"no players", [](Position& at) { at.state.PocetHracu = 0; }},
    {"five players", [](Position& at) { at.state.PocetHracu = 5; }},
    {"the player on turn does not take part", [](Position& at) { at.state.NaTahu = 4; }},
    {"a player neither person nor computer", [](Position& at) { at.state.Hraci[3][1] = 2; }},
    {"a place with pieces still out", [](Position& at) { at.state.Hraci[3][0] = 3; }},
    {"the player on turn has finished",
     [](Position& at) {
         // Player 1's four pieces, 1 to 4, go to home squares 1 to 4, and player 1 gets a place,
         // so the finished player is consistent and only being on turn is wrong.
         for (int k = 1; k <= 4; ++k) piece(at, k, kHomeOffset + k);
         at.state.Hraci[1][0] = 3;
     }},
    {"a first place while nobody else finished",
     [](Position& at) {
         // Player 3's pieces 9 to 12 go to home squares 1 to 4 with both flags their way round
         // leaves, so only the place given is at fault.
         for (int k = 9; k <= 12; ++k) {
             piece(at, k, kHomeOffset + k - 8);
             at.state.PresCtyricet[k] = at.state.ZaSedmou[k] = kTrue;
         }
         at.state.Hraci[3][0] = 1;
     }},
    {"the game is over: one of three still plays",
     [](Position& at) {
         // (k - 1) % 4 + 1 maps 5 to 8 and 9 to 12 each onto home squares 1 to 4, bringing players
         // 2 and 3 fully home with places 2 and 3, leaving player 1 alone of three.
         for (int k = 5; k <= 12; ++k) {
             piece(at, k, kHomeOffset + (k - 1) % 4 + 1);
             at.state.PresCtyricet[k] = at.state.ZaSedmou[k] = kTrue;
         }
         at.state.Hraci[2][0] = 2;
         at.state.Hraci[3][0] = 3;
     }},
    {"a player not taking part has a place", [](Position& at) { at.state.Hraci[4][0] = 3; }},
    {"a square past the home", [](Position& at) { piece(at, 3, kHomeOffset + kHomeSquares + 1); }},
    {"a square before the base", [](Position& at) { piece(at, 3, -1); }},
    {"two players' pieces on one ring square", [](Position& at) { piece(at, 10, 38); }},
    {"two of one player's pieces on one home square", [](Position& at) { piece(at, 3, 41); }},
    {"across the seam without its flag", [](Position& at) { at.state.PresCtyricet[5] = kFalse; }},
    {"past square 7 before the seam", [](Position& at) { at.state.ZaSedmou[9] = kTrue; }},
    {"player 1's piece with a flag of the seam", [](Position& at) { at.state.PresCtyricet[1] = kTrue; }},
    {"a flag neither true nor false", [](Position& at) { at.state.PresCtyricet[5] = 1; }},
    {"a piece of a player not taking part on the ring", [](Position& at) { piece(at, 13, 20); }},
    {"a face the die has not", [](Position& at) { at.state.Hod = 7; }},
    {"a move waited for before any throw",
     [](Position& at) {
         at.state.Hod = 0;
         at.waiting = Position::Waiting::Move;
     }},
    {"a move waited for that the throw does not offer",
     [](Position& at) {
         // With every piece of player 1 in the base and no 6 thrown, no piece can leave it, so
         // nothing can be offered.
         for (int k = 1; k <= 4; ++k) piece(at, k, 0);
         at.state.PresCtyricet[1] = at.state.ZaSedmou[1] = kFalse;
         at.waiting = Position::Waiting::Move;
     }},
    {"a pause after no throw", [](Position& at) {
         at.state.Hod = 0;
         at.waiting = Position::Waiting::Pause;
     }},
    {"fewer than no throws counted", [](Position& at) { at.state.PocetHodu = -1; }},
};

TEST_F(PositionTest, APositionNoGameCouldStandAtIsRefusedAndTheGameStaysAsItWas) {
    // Without this a refusal could come from the builder's own position rather than from the
    // spoil.
    ASSERT_EQ(aPlayablePosition().enter(hra), "") << "the position spoiled below is playable";
    start(2);
    random.push(rFor(4, 1, 5), 5);
    clock.advance(250);
    // The snapshot is taken of a started game with time gone by, so the loop can see that a
    // refused position touches neither board, places, turn, running timers nor when the die timer
    // falls due.
    const GameState before = hra.state();
    const std::vector<const Timer*> running = runningTimers();
    const std::int64_t dieDue = clock.dueOf(hra.tmrKostka());

    for (const Spoiled& c : kSpoiled) {
        SCOPED_TRACE(c.what);
        // A fresh position for each case keeps the spoils from adding up.
        Position at = aPlayablePosition().position();
        c.spoil(at);
        // A non-empty string is the refusal's reason; the checks after it hold the game unchanged
        // by it.
        EXPECT_NE(hra.enter(at), "");
        EXPECT_EQ(hra.state().Pozice, before.Pozice);
        EXPECT_EQ(hra.state().Hraci, before.Hraci);
        EXPECT_EQ(hra.state().NaTahu, before.NaTahu);
        EXPECT_EQ(runningTimers(), running);
        EXPECT_EQ(clock.dueOf(hra.tmrKostka()), dieDue);
        EXPECT_TRUE(hra.personMayThrow());
        EXPECT_EQ(brokenInvariant(hra), "");
    }
}

// The game works out the offer from the throw; a position says only that a
// move is waited for.
TEST_F(PositionTest, AnEnteredMoveOffersExactlyThePiecesTheThrowAllows) {
    struct Case {
        const char* what;
        PositionBuilder at;
    };
    const Case cases[] = {
        {"a 6 with pieces in the base and one out",
         PositionBuilder(2).piece(1, 12).piece(5, 14).moving(6)},
        {"one piece blocked by its own", PositionBuilder(2).piece(1, 3).piece(2, 5).moving(2)},
        {"into the home by exact count", PositionBuilder(2).piece(5, 9).piece(6, 42).moving(2).onTurn(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.at.enter(hra), "");
        // Bit k stands for piece k, so bit 0 stays clear; e.g. pieces 1 and 2 enabled give 0b110.
        unsigned offered = 0;
        for (int k = 1; k <= kPieces; ++k)
            if (hra.board().piece(k).enabled) offered |= 1u << k;
        EXPECT_EQ(offered, allowedPieces(hra.state()));
        // Each case must offer something, so equal masks cannot both be zero by chance.
        EXPECT_NE(offered, 0u);
    }
}

}  // namespace
}  // namespace panoly::testing
