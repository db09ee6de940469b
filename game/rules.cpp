// The rules of a throw and of a move: which pieces the die value lets move
// (imgKostka_Click), and the move itself with home entry and captures
// (imgFig_Click).
#include "hra.h"

namespace panoly {

bool Hra::ownPieceOn(int p, int position) const {
    for (int j = firstPiece(p); j <= lastPiece(p); ++j)
        if (state.Pozice[j] == position) return true;
    return false;
}

// Target position of piece k (on the ring or in the home) for the throw Hod;
// 0 when the throw would carry it past its last home square.
int Hra::targetOf(int k) const {
    const int p = state.NaTahu;
    const int position = state.Pozice[k];
    const int t0 = position + state.Hod;
    constexpr int kLastHome = kHomeOffset + kHomeSquares;
    if (p == 1 || position > kHomeOffset) return t0 <= kLastHome ? t0 : 0;
    if (state.PresCtyricet[k] == kFalse) return t0 <= kRingSquares ? t0 : t0 - kRingSquares;
    // After the seam: e is the last ring square before the player's home.
    const int e = startSquare(p) - 1;
    if (t0 <= e) return t0;
    if (t0 <= e + kHomeSquares) return kHomeOffset + (t0 - e);
    return 0;
}

int Hra::landingOf(int k) const {
    return state.Pozice[k] == 0 ? startSquare(state.NaTahu) : targetOf(k);
}

void Hra::imgKostka_Click(int /*index*/) {
    // A throw faster than the die's next tick still throws a new face.
    if (staleFace_ || state.Hod == 0) tmrKostka_Timer();
    staleFace_ = true;
    heldByPanel_.reset();  // the game goes on behind the panel
    tmrKostka.stop();
    board.enableDie(false);
    ++state.PocetHodu;
    bool anyOffered = false;
    bool throwAgain = false;
    const int p = state.NaTahu;
    const int s = startSquare(p);
    const bool six = state.Hod == 6;
    unsigned offered = 0;

    for (int k = firstPiece(p); k <= lastPiece(p); ++k) {
        bool offer = false;
        if (state.Pozice[k] == 0) {
            if (six) {
                offer = !ownPieceOn(p, s);
                throwAgain = throwAgain || !offer;
            } else if (state.PocetHodu < 3) {
                throwAgain = true;
            }
        } else {
            const int target = targetOf(k);
            offer = target != 0 && !ownPieceOn(p, target);
            throwAgain = throwAgain || (!offer && six);
        }
        if (offer) {
            board.enablePiece(k, true);
            anyOffered = true;
            offered |= 1u << k;
        }
    }
    tell([&](GameEvents& e) { e.thrown(p, state.Hod, offered); });

    if (anyOffered) {
        state.PocetHodu = 0;
        if (computerOnTurn()) tmrHraPC.start();
    } else if (throwAgain) {
        tmrCekaniKostky.start();
    } else {
        DalsiHrac(false);
    }
}

void Hra::imgFig_Click(int index) {
    const int k = index;
    const int p = state.NaTahu;
    const int s = startSquare(p);
    const int from = state.Pozice[k];
    auto& position = state.Pozice[k];
    if (position == 0) {
        position = static_cast<i16>(s);
    } else {
        for (int step = 0; step < state.Hod; ++step) {
            ++position;
            if (p == 1) continue;  // straight on from square 40 into its home
            if (position == kRingSquares + 1) {
                // Stepped on from square 40: across the seam to square 1.
                position = 1;
                state.PresCtyricet[k] = kTrue;
            } else if (state.PresCtyricet[k] == kTrue && position == 7) {
                state.ZaSedmou[k] = kTrue;
            } else if (position == s && state.ZaSedmou[k] == kTrue) {
                // Come round to its own start square: into the home instead.
                position = kHomeOffset + 1;
            }
        }
    }
    // Where the piece lands: its ring square, or its owner's home square.
    const Point at = position > kHomeOffset ? kDomecek[4 * (p - 1) + position - kHomeOffset] : kTrasa[position];
    board.movePiece(k, at);

    int captured = 0;
    for (int j = 1; j <= kPieces; ++j) {
        board.enablePiece(j, false);
        if (j != k && state.Pozice[j] == position && position <= kRingSquares) {
            if (j > kPiecesPerPlayer) {
                state.PresCtyricet[j] = kFalse;
                state.ZaSedmou[j] = kFalse;
            }
            state.Pozice[j] = 0;
            board.movePiece(j, kZaklad[j]);
            captured = j;
        }
    }
    MoveEvent move{p, k, from, position, captured, state.PresCtyricet[k] != kFalse, state.ZaSedmou[k] != kFalse, 0};
    if (allHome(p)) {
        move.place = 1;
        for (int q = 1; q <= kPlayers; ++q)
            if (q != p && state.Hraci[q][0] != 0) ++move.place;
    }
    tell([&move](GameEvents& e) { e.moved(move); });

    if (state.Hod == 6)
        makeDieLive();
    else
        DalsiHrac(true);
}

}  // namespace panoly
