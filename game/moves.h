// The rules as functions of the game state alone: where a throw lets the
// pieces of the player on turn go, a move with its capture, the turn passing
// with the finishing places, and the computer's choices. No board, no
// timers: Hra's handlers play by them and show on the board what they did;
// the simulator plays by them at the computers' pace.
#pragma once

#include <array>

#include "borvan_funkce.h"
#include "game_events.h"
#include "game_state.h"

namespace panoly {

// Whose piece stands on ring square `position` (1..40), 0 for none.
int playerOn(const GameState& s, int position);

// Where a piece of player p standing on `position` goes with `hod`, having
// passed from square 40 to square 1 or not: from the base only with a 6,
// onto its start square; 0 where it cannot go, past its last home square.
constexpr int reachFrom(int p, bool pastForty, int position, int hod) {
    if (position == 0) return hod == 6 ? startSquare(p) : 0;
    const int t0 = position + hod;
    constexpr int kLastHome = kHomeOffset + kHomeSquares;
    if (p == 1 || position > kHomeOffset) return t0 <= kLastHome ? t0 : 0;
    if (!pastForty) return t0 <= kRingSquares ? t0 : t0 - kRingSquares;
    // After the seam: e is the last ring square before the player's home.
    const int e = startSquare(p) - 1;
    if (t0 <= e) return t0;
    if (t0 <= e + kHomeSquares) return kHomeOffset + (t0 - e);
    return 0;
}

// Where piece k of the player on turn lands if it moves: its start square
// from the base, else where the throw Hod takes it (0 for nowhere).
inline int landingOf(const GameState& s, int k) {
    const int p = s.NaTahu, position = s.Pozice[k];
    return position == 0 ? startSquare(p) : reachFrom(p, s.PresCtyricet[k] != kFalse, position, s.Hod);
}

// What the throw Hod of the player on turn allows, PocetHodu counting it.
struct ThrowVerdict {
    unsigned offered = 0;     // bit k for each piece k it lets move
    // Nothing offered: the same player throws again after the pause (a 6,
    // or a piece in the base before the third throw), else the turn passes.
    bool throwAgain = false;
};
ThrowVerdict judgeThrow(const GameState& s);
// The throw and its offer as the listeners hear of it.
ThrowEvent describeThrow(const GameState& s, unsigned offered);

// Piece k of the player on turn, one the throw offers, moves by Hod (from
// the base onto its start square); a piece of another player on the square
// it ends on goes back to its base. The move as the listeners hear of it.
MoveEvent movePiece(GameState& s, int k);

// The turn passes on from the player on turn: one who has every piece home
// takes the last place so far (the earlier finishers move one up), then the
// next player still playing is on turn with no throws counted. False when
// that leaves nobody to play against, and the game is over instead.
bool passTurn(GameState& s);
// The game is over: the earlier finishers move up once more. The places of
// players 1..4 (0 for the one who never finished, and for nonplayers).
std::array<int, 4> settlePlaces(GameState& s);

// The player who starts when the panel leaves it to chance.
i16 randomStarter(i16 players, RandomSource& random);
// The computer's move: it draws among its own pieces until it hits an
// offered one; 0 when none of player p's pieces is offered.
int computerPick(int p, unsigned offered, RandomSource& random);

}  // namespace panoly
