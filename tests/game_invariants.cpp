// The game's invariants: positions and flags, pictures, offered pieces, the
// die and the pending one-shot timers.
#include "game_invariants.h"

namespace panoly::testing {

namespace {

// Distance of a piece from its own start square along its way round:
// 0..39 on the ring, 40..43 on home squares 1..4.
int progress(int p, int position) {
    // Home positions map straight to 40..43 whatever the player. Ring positions count forward from
    // the start square and wrap round, so with a start square of 11, square 5 gives (5 - 11 + 40)
    // % 40 = 34.
    if (position > kHomeOffset) return position - 1;
    return (position - startSquare(p) + kRingSquares) % kRingSquares;
}

std::string pieceText(int k, int position) {
    return "piece " + std::to_string(k) + " at " + std::to_string(position) + ": ";
}

}  // namespace

// This is the inverse of progress. With a start square of 11, distance 34 gives (10 + 34) % 40 + 1
// = 5, and distance 40 gives 41, the first home square.
int positionAt(int p, int distance) {
    if (distance >= kRingSquares) return distance + 1;
    return (startSquare(p) - 1 + distance) % kRingSquares + 1;
}

// Player 1 and base pieces carry no flags, nor does a piece between its own start square and
// square 40. Any other position, home squares included, means the piece has crossed, and ZaSedmou
// then follows from the square alone.
PieceFlags flagsAt(int p, int position) {
    if (p == 1 || position == 0 || (position >= startSquare(p) && position <= kRingSquares)) return {};
    return {true, position >= 7};
}

unsigned allowedPieces(const GameState& s) {
    const int p = s.NaTahu;
    // With no valid player on turn, the set is empty.
    if (p < 1 || p > kPlayers) return 0;
    auto ownAt = [&](int position) {
        for (int j = firstPiece(p); j <= lastPiece(p); ++j)
            if (s.Pozice[j] == position) return true;
        return false;
    };
    unsigned allowed = 0;
    for (int k = firstPiece(p); k <= lastPiece(p); ++k) {
        int target = 0;
        // A base piece leaves only on a six, and only onto the start square.
        if (s.Pozice[k] == 0) {
            if (s.Hod == 6) target = startSquare(p);
        } else {
            const int distance = progress(p, s.Pozice[k]) + s.Hod;
            // Distance 43 is the last home square. A piece at progress 41 with a throw of 3
            // reaches 44, which has no target, so it is not offered.
            if (distance <= kRingSquares + kHomeSquares - 1) target = positionAt(p, distance);
        }
        // Only an own piece on the target blocks the move; another player's piece there does not.
        if (target != 0 && !ownAt(target)) allowed |= 1u << k;
    }
    return allowed;
}

Point drawnAt(int k, int position) {
    if (position == 0) return kZaklad[k];
    if (position <= kRingSquares) return kTrasa[position];
    // Each owner has four consecutive kDomecek entries. A piece of player 2 at position 43 is
    // drawn at index 4 + 3 = 7.
    return kDomecek[4 * (ownerOf(k) - 1) + position - kHomeOffset];
}

std::string brokenInvariant(const Hra& hra) {
    const GameState& s = hra.state();
    const Board& board = hra.board();
    const int players = s.PocetHracu;
    // This uses the same bit-per-piece layout as allowedPieces, so the two sets compare directly.
    unsigned offered = 0;
    for (int k = 1; k <= kPieces; ++k)
        if (board.piece(k).enabled) offered |= 1u << k;

    if (players == 0) {
        // Before the first START: nothing can be played yet.
        if (offered != 0 || board.dieEnabled()) return "a control is live before the first game";
        for (const Timer* t : hra.timers())
            if (t->running()) return "a timer runs before the first game";
        return "";
    }
    if (players < 1 || players > kPlayers) return "PocetHracu out of range";
    const int p = s.NaTahu;
    if (p < 1 || p > players) return "the player on turn does not take part";

    // Pieces 1..4*players belong to the players taking part; the rest are checked after this loop.
    for (int k = 1; k <= 4 * players; ++k) {
        const int owner = ownerOf(k), pos = s.Pozice[k];
        const std::string piece = pieceText(k, pos);
        if (pos < 0 || pos > kHomeOffset + kHomeSquares) return piece + "position out of range";
        // The flags are stored as kTrue/kFalse values, so any other stored value is reported
        // before the flags are compared as bools.
        const bool pres = s.PresCtyricet[k] == kTrue, za7 = s.ZaSedmou[k] == kTrue;
        if ((s.PresCtyricet[k] != kTrue && s.PresCtyricet[k] != kFalse) ||
            (s.ZaSedmou[k] != kTrue && s.ZaSedmou[k] != kFalse))
            return piece + "flag neither true nor false";
        const PieceFlags expected = flagsAt(owner, pos);
        if (pres != expected.pres || za7 != expected.za7) return piece + "flags do not fit the position";
        if (board.piece(k).pos != drawnAt(k, pos)) return piece + "picture is not where the position says";
        if (!board.piece(k).visible) return piece + "hidden";
        // Each pair is checked once. Two pieces of one owner may never share a nonzero position,
        // home squares included. Pieces of different owners may share a home number, since each
        // owner has its own home squares, but never a ring square.
        for (int j = k + 1; j <= 4 * players; ++j) {
            const int other = s.Pozice[j];
            if (other == 0 || other != pos) continue;
            if (ownerOf(j) == owner) return piece + "stands on its own piece " + std::to_string(j);
            if (pos <= kRingSquares) return piece + "shares a ring square with piece " + std::to_string(j);
        }
    }
    for (int k = 4 * players + 1; k <= kPieces; ++k)
        if (board.piece(k).visible || s.Pozice[k] != 0) return "a piece of a player not taking part is in play";

    // A nonzero Hraci[p][1] marks the player on turn as a computer.
    const bool computer = s.Hraci[p][1] != 0;
    const bool pause = hra.tmrCekaniKostky().running();
    const bool pcThrow = hra.tmrPCKostka().running();
    const bool pcMove = hra.tmrHraPC().running();
    const bool rolling = hra.tmrKostka().running();

    // Offered pieces mean the game waits for a choice. The offer must equal exactly what the throw
    // allows, and no die may roll or be thrown meanwhile.
    if (offered != 0) {
        if (offered != allowedPieces(s)) return "the offered pieces are not those the throw allows";
        if (rolling || board.dieEnabled() || pcThrow) return "the die is live while pieces are offered";
        if (hra.gameOver()) return "pieces are offered after the game ended";
    }
    if (board.dieEnabled() && computer) return "the die can be clicked for the computer";
    // The bools add as 0 or 1, so at most one of these three one-shot timers may be pending.
    if (pause + pcThrow + pcMove > 1) return "more than one of the pause, the computer's throw and move pending";
    if (pcThrow && !computer) return "the computer's throw is pending for a person";
    if (pcMove && !computer) return "the computer's move is pending for a person";
    if (pause && (rolling || board.dieEnabled())) return "the die is live during the pause";
    if (pcMove && rolling) return "the die rolls while the computer's move is pending";
    if (board.dieEnabled() && !rolling) return "the die can be clicked but stands still";
    // A computer's throw may wait on a still die only while the panel is visible.
    if (pcThrow && !rolling && !hra.panel().visible()) return "the computer's throw is pending while the die stands still";
    if (!hra.panel().visible() && !hra.gameOver()) {
        // Whatever the state, something carries the turn on: a pending tick,
        // or a control a person can use.
        const bool personCanAct = !computer && (board.dieEnabled() || offered != 0);
        if (!pause && !pcThrow && !pcMove && !personCanAct) return "the turn has no way forward";
    }
    // Once the game is over, nothing that moves the turn on may run, and the die stays dead.
    if (hra.gameOver() && (rolling || pause || pcThrow || pcMove || board.dieEnabled()))
        return "the game goes on after the podium";
    return "";
}

}  // namespace panoly::testing
