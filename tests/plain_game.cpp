// PlainGame: an all-computer game as one loop over the turns.
#include "plain_game.h"

#include <array>

namespace panoly::testing {

namespace {

// This is the highest position a piece can reach: the last home square.
constexpr int kLastHome = kHomeOffset + kHomeSquares;

// Holds every piece's position and both flags, indexed by piece number from 1. Index 0 is unused.
struct Pieces {
    std::array<int, kPieces + 1> at{};  // 0 base, 1..40 ring, 41..44 home
    std::array<bool, kPieces + 1> pastForty{};
    std::array<bool, kPieces + 1> pastSeven{};

    // Landings onto an own piece are blocked through this check.
    bool own(int p, int square) const {
        for (int k = firstPiece(p); k <= lastPiece(p); ++k)
            if (at[k] == square) return true;
        return false;
    }
    bool allHome(int p) const {
        for (int k = firstPiece(p); k <= lastPiece(p); ++k)
            if (at[k] <= kHomeOffset) return false;
        return true;
    }
    // Returns the owner of the piece on a ring square. It returns 0 when the square is empty or is
    // a base or home position, and the value is reported with each offer.
    int playerOn(int square) const {
        if (square < 1 || square > kRingSquares) return 0;
        for (int k = 1; k <= kPieces; ++k)
            if (at[k] == square) return ownerOf(k);
        return 0;
    }
    // Where piece k of player p lands with `hod`, 0 when it cannot move.
    int landing(int p, int k, int hod) const {
        const int from = at[k];
        // A base piece leaves only on a six.
        if (from == 0) return hod == 6 ? startSquare(p) : 0;
        const int to = from + hod;
        // Player 1 and pieces already home count straight up into home. Overshooting the last home
        // square gives 0.
        if (p == 1 || from > kHomeOffset) return to <= kLastHome ? to : 0;
        // Before crossing, a move past square 40 wraps round: from 38, a throw of 5 gives 3.
        if (!pastForty[k]) return to <= kRingSquares ? to : to - kRingSquares;
        // After crossing, a piece turns into home past the square before its start. With a start
        // of 11, from 8 a throw of 5 gives 13, which becomes 40 + 13 - 10 = 43. From 9, a throw of
        // 6 gives 0.
        const int lastRing = startSquare(p) - 1;
        if (to <= lastRing) return to;
        return to <= lastRing + kHomeSquares ? kHomeOffset + to - lastRing : 0;
    }
    // Moves piece k of player p to `to`; returns the piece it sends home.
    int move(int p, int k, int hod, int to) {
        const int from = at[k];
        // Flags change only for players other than 1 moving on the ring. The move that crosses
        // does not also set pastSeven.
        if (p != 1 && from != 0 && from <= kRingSquares) {
            if (!pastForty[k])
                pastForty[k] = from + hod > kRingSquares;
            else if (from < 7 && from + hod >= 7)
                pastSeven[k] = true;
        }
        at[k] = to;
        // Home numbers are shared by all players, so a landing there captures nothing.
        if (to > kRingSquares) return 0;
        for (int j = 1; j <= kPieces; ++j) {
            if (j == k || at[j] != to) continue;
            at[j] = 0;
            pastForty[j] = pastSeven[j] = false;
            return j;  // a ring square holds one piece
        }
        return 0;
    }
};

}  // namespace

// The callback counts each call in draws_ and gives the random source the simulated time now_.
PlainGame::PlainGame(std::uint64_t seed)
    : random_(seed, [this] {
          ++draws_;
          return now_;
      }) {}

sim::GameResult PlainGame::play(int players, GameEvents* events) {
    Pieces pieces;
    std::array<int, kPlayers + 1> place{};  // finishing place, 0 while playing
    now_ = 0;
    int p = players > 1 ? NahodneCislo(1, static_cast<i16>(players - 1), random_) : 1;
    if (events) events->started(players, p);
    int throwsInTurn = 0;
    std::int64_t live = 0;  // when the die of the player on turn came live

    while (live < sim::kGameLimitMs) {
        // The die shows a new face every 100 ms; the computer throws the
        // one shown when its second has run.
        int hod = 0;
        // One face is drawn on each of nine ticks, and the last one is the throw, made 1000 ms
        // after the die came live.
        for (int tick = 1; tick <= 9; ++tick) {
            now_ = live + 100 * tick;
            hod = NahodneCislo(1, 5, random_);
        }
        now_ = live + 1000;
        ++throwsInTurn;

        std::array<int, kPiecesPerPlayer> landing{};
        unsigned offered = 0;
        bool throwAgain = false;
        // An unmovable piece earns another throw on a six, or while it is in base and fewer than
        // three throws were made this turn. With all pieces in base, throws one and two without a
        // six repeat, and the third passes the turn.
        for (int k = firstPiece(p); k <= lastPiece(p); ++k) {
            const int to = pieces.landing(p, k, hod);
            if (to != 0 && !pieces.own(p, to)) {
                landing[k - firstPiece(p)] = to;
                offered |= 1u << k;
            } else if (hod == 6 || (pieces.at[k] == 0 && throwsInTurn < 3)) {
                throwAgain = true;
            }
        }
        if (events) {
            ThrowEvent thrown{p, hod};
            for (int k = firstPiece(p); k <= lastPiece(p); ++k)
                if (offered & (1u << k)) {
                    const int to = landing[k - firstPiece(p)];
                    thrown.offers[thrown.count++] = {k, pieces.at[k], to, pieces.playerOn(to)};
                }
            events->thrown(thrown);
        }

        bool moved = false;
        if (offered != 0) {
            throwsInTurn = 0;
            // The computer's move comes one further second after the throw.
            now_ += 1000;
            int k = 0;
            // Draws repeat until an offered piece comes up, and each draw goes through random_.
            do {
                k = NahodneCislo(static_cast<i16>(4 * p - 3), static_cast<i16>(4 * p - 1), random_);
            } while ((offered & (1u << k)) == 0);
            const int from = pieces.at[k];
            const int to = landing[k - firstPiece(p)];
            const int captured = pieces.move(p, k, hod, to);
            if (events) {
                // A place is filled in only when this move brings the player's last piece home: it
                // is one more than the number of others already finished.
                MoveEvent move{p, k, from, to, captured, pieces.pastForty[k], pieces.pastSeven[k], 0};
                if (pieces.allHome(p)) {
                    move.place = 1;
                    for (int q = 1; q <= kPlayers; ++q)
                        if (q != p && place[q] != 0) ++move.place;
                }
                events->moved(move);
            }
            // A six after a move gives the same player another throw, with the die live at once.
            if (hod == 6) {
                live = now_;
                continue;
            }
            moved = true;
        } else if (throwAgain) {
            live = now_ + 1000;
            continue;
        }

        // The turn passes: a player with every piece home takes the last
        // place so far, the others who finished move one up.
        if (pieces.allHome(p)) {
            for (int q = 1; q <= kPlayers; ++q)
                if (place[q] > 1) --place[q];
            place[p] = players;
        }
        // For three players: player 2 finishes and takes place 3. Player 1 then finishes, player 2
        // moves up to 2 and player 1 takes 3. One player is left, so the final shift reports 2, 1
        // and 0 for the still-playing player 3.
        int playing = 0;
        for (int q = 1; q <= players; ++q)
            if (place[q] == 0) ++playing;
        if (playing == 0 || (playing == 1 && players > 1)) {
            for (int q = 1; q <= kPlayers; ++q)
                if (place[q] > 1) --place[q];
            if (events) events->ended({place[1], place[2], place[3], place[4]});
            return {now_, true};
        }
        // The turn goes round in seat order, skipping seats beyond the player count and players
        // who have finished.
        do {
            p = p % kPlayers + 1;
        } while (p > players || place[p] != 0);
        if (events) events->turnPassed(p);
        throwsInTurn = 0;
        // After a move the next die comes live at once; after a turn with no move, it comes live
        // one second later.
        live = moved ? now_ : now_ + 1000;
    }
    // The time limit ran out before the game ended.
    return {now_, false};
}

}  // namespace panoly::testing
