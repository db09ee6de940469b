// The rules as functions of the game state alone: where a throw lets the
// pieces of the player on turn go, a move with its capture, the turn passing
// with the finishing places, and the computer's choices. No board, no
// timers: Hra's handlers play by them and show on the board what they did;
// the simulator plays by them at the computers' pace.
#pragma once

#include <array>
#include <cstdint>

#include "borvan_funkce.h"
#include "game_events.h"
#include "game_state.h"

namespace panoly {

// Whose piece stands on ring square `position` (1..40), 0 for none.
int playerOn(const GameState& s, int position);
// The small questions below are asked for every piece of every throw, so
// they are defined here, where every caller can inline them.
inline bool ownPieceOn(const GameState& s, int p, int position) {
    for (int j = firstPiece(p); j <= lastPiece(p); ++j)
        if (s.Pozice[j] == position) return true;
    return false;
}

// Every piece of player p stands in its home.
inline bool allHome(const GameState& s, int p) {
    for (int j = firstPiece(p); j <= lastPiece(p); ++j)
        if (s.Pozice[j] <= kHomeOffset) return false;
    return true;
}

namespace detail {

// Where a piece of player p standing on `position` (a ring or home square)
// goes with `hod`, having passed from square 40 to square 1 or not; 0 when
// the throw carries it past its last home square.
constexpr int targetFrom(int p, bool pastForty, int position, int hod) {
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

// targetFrom for every player, flag, square and face, worked out by the
// compiler: a throw asks it for every piece, and which branch of the rule
// applies to a piece cannot be foreseen.
inline constexpr auto kTargets = [] {
    std::array<std::array<std::array<std::array<std::int8_t, 7>, kHomeOffset + kHomeSquares + 1>, 2>, kPlayers + 1> t{};
    for (int p = 1; p <= kPlayers; ++p)
        for (int past = 0; past <= 1; ++past)
            for (int position = 1; position <= kHomeOffset + kHomeSquares; ++position)
                for (int hod = 1; hod <= 6; ++hod)
                    t[p][past][position][hod] = static_cast<std::int8_t>(targetFrom(p, past != 0, position, hod));
    return t;
}();

}  // namespace detail

// Where piece k of the player on turn, off its base, goes with the throw
// Hod: a ring or home square, 0 when the throw carries it past its last
// home square.
inline int targetOf(const GameState& s, int k) {
    const int p = s.NaTahu, position = s.Pozice[k], hod = s.Hod;
    const bool pastForty = s.PresCtyricet[k] != kFalse;
    if (p >= 1 && p <= kPlayers && position >= 1 && position <= kHomeOffset + kHomeSquares && hod >= 1 && hod <= 6)
        return detail::kTargets[p][pastForty][position][hod];
    return detail::targetFrom(p, pastForty, position, hod);
}

// Where piece k of the player on turn lands if it moves: its start square
// from the base, else its target.
inline int landingOf(const GameState& s, int k) {
    return s.Pozice[k] == 0 ? startSquare(s.NaTahu) : targetOf(s, k);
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
