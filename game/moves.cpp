// The rules as functions of the game state: throw, move, turn, places.
#include "moves.h"

#include <algorithm>
#include <cstdint>

namespace panoly {

int playerOn(const GameState& s, int position) {
    if (position < 1 || position > kRingSquares) return 0;
    for (int j = 1; j <= kPieces; ++j)
        if (s.Pozice[j] == position) return ownerOf(j);
    return 0;
}

namespace {

// Every piece of player p stands in its home.
bool allHome(const GameState& s, int p) {
    for (int j = firstPiece(p); j <= lastPiece(p); ++j)
        if (s.Pozice[j] <= kHomeOffset) return false;
    return true;
}

constexpr int kSquares = kHomeOffset + kHomeSquares + 1;  // the base, 40 ring and 4 home squares

// reachFrom for every player, flag, position and face, worked out by the
// compiler: a throw asks it for every piece, and which branch of the rule
// applies to a piece cannot be foreseen.
constexpr auto kReach = [] {
    std::array<std::array<std::array<std::array<std::int8_t, 7>, kSquares>, 2>, kPlayers + 1> table{};
    for (int p = 1; p <= kPlayers; ++p)
        for (int past = 0; past <= 1; ++past)
            for (int position = 0; position < kSquares; ++position)
                for (int hod = 1; hod <= 6; ++hod)
                    table[p][past][position][hod] = static_cast<std::int8_t>(reachFrom(p, past != 0, position, hod));
    return table;
}();

}  // namespace

// The verdict is worked out with the table and bit operations rather than
// a branch a piece.
ThrowVerdict judgeThrow(const GameState& s) {
    const int p = s.NaTahu, hod = s.Hod;
    const int first = firstPiece(p);
    // Bit q for each square q where a piece of the player stands: none of
    // its pieces may land on another.
    std::uint64_t own = 0;
    for (int i = 0; i < kPiecesPerPlayer; ++i) own |= std::uint64_t{1} << (s.Pozice[first + i] & 63);
    const bool tabled = p >= 1 && p <= kPlayers && hod >= 1 && hod <= 6;
    unsigned offered = 0;
    bool inBase = false, unmoved = false;
    for (int i = 0; i < kPiecesPerPlayer; ++i) {
        const int position = s.Pozice[first + i];
        const bool past = s.PresCtyricet[first + i] != kFalse;
        const int target = tabled && position >= 0 && position < kSquares ? kReach[p][past][position][hod]
                                                                           : reachFrom(p, past, position, hod);
        const bool offer = (target != 0) & (((own >> (target & 63)) & 1u) == 0);
        offered |= unsigned{offer} << (first + i);
        inBase |= position == 0;
        unmoved |= !offer;
    }
    // Nothing offered: a 6 that moves nothing is thrown again, and so is
    // any throw while a piece waits in the base, up to the third.
    return {offered, hod == 6 ? unmoved : inBase && s.PocetHodu < 3};
}

ThrowEvent describeThrow(const GameState& s, unsigned offered) {
    const int p = s.NaTahu;
    ThrowEvent thrown{p, s.Hod};
    for (int k = firstPiece(p); k <= lastPiece(p); ++k)
        if (offered & (1u << k)) {
            const int to = landingOf(s, k);
            thrown.offers[thrown.count++] = {k, s.Pozice[k], to, playerOn(s, to)};
        }
    return thrown;
}

MoveEvent movePiece(GameState& s, int k) {
    const int p = s.NaTahu;
    const int from = s.Pozice[k];
    const i16 to = static_cast<i16>(landingOf(s, k));
    // The piece it lands on, if any: only a ring square is shared, and it
    // holds one piece; none of the player's own (the offer left those out).
    // Found without a branch a piece, which the compiler can vectorise.
    i16 captured = 0;
    if (to <= kRingSquares)
        for (i16 j = 1; j <= kPieces; ++j) captured = std::max(captured, s.Pozice[j] == to ? j : i16{0});
    // On its way a piece of players 2 to 4 may step from square 40 across
    // the seam to square 1, and after that onto square 7, which lets it
    // into its home when it comes round to its start square (reachFrom
    // takes it there); player 1's home follows square 40.
    if (p != 1 && from != 0 && from <= kRingSquares) {
        if (to < from)
            s.PresCtyricet[k] = kTrue;
        else if (s.PresCtyricet[k] == kTrue && from < 7 && to >= 7)
            s.ZaSedmou[k] = kTrue;
    }
    s.Pozice[k] = to;
    if (captured != 0) {
        s.Pozice[captured] = 0;
        s.PresCtyricet[captured] = kFalse;
        s.ZaSedmou[captured] = kFalse;
    }
    MoveEvent move{p, k, from, to, captured, s.PresCtyricet[k] != kFalse, s.ZaSedmou[k] != kFalse, 0};
    // Only a move into the home can bring the last piece there.
    if (to > kHomeOffset && allHome(s, p)) {
        move.place = 1;
        for (int q = 1; q <= kPlayers; ++q)
            if (q != p && s.Hraci[q][0] != 0) ++move.place;
    }
    return move;
}

bool passTurn(GameState& s) {
    const int p = s.NaTahu;
    if (allHome(s, p)) {
        // Earlier finishers move one place up; the newest holds PocetHracu
        // until the podium makes the last adjustment.
        for (int k = 1; k <= kPlayers; ++k)
            if (s.Hraci[k][0] > 1) --s.Hraci[k][0];
        s.Hraci[p][0] = s.PocetHracu;
    }
    int playing = 0;
    for (int k = 1; k <= s.PocetHracu; ++k)
        if (s.Hraci[k][0] == 0) ++playing;
    if (playing == 0 || (playing == 1 && s.PocetHracu > 1)) return false;
    do {
        if (++s.NaTahu > kPlayers) s.NaTahu = 1;
    } while (s.Hraci[s.NaTahu][0] != 0 || s.NaTahu > s.PocetHracu);
    s.PocetHodu = 0;
    return true;
}

std::array<int, 4> settlePlaces(GameState& s) {
    for (int a = 1; a <= kPlayers; ++a)
        if (s.Hraci[a][0] > 1) --s.Hraci[a][0];
    return {s.Hraci[1][0], s.Hraci[2][0], s.Hraci[3][0], s.Hraci[4][0]};
}

i16 randomStarter(i16 players, RandomSource& random) {
    return players > 1 ? NahodneCislo(1, static_cast<i16>(players - 1), random) : i16{1};
}

int computerPick(int p, unsigned offered, RandomSource& random) {
    // With none of its pieces offered the draws would never end.
    if (((offered >> firstPiece(p)) & 0xfu) == 0) return 0;
    int k = 0;
    do {
        k = NahodneCislo(static_cast<i16>(4 * p - 3), static_cast<i16>(4 * p - 1), random);
    } while ((offered & (1u << k)) == 0);
    return k;
}

}  // namespace panoly
