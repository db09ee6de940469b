// The rules of a throw and of a move: which pieces the die value lets move
// (imgKostka_Click), and the move itself with home entry and captures
// (imgFig_Click).
#include "hra.h"

namespace panoly {

bool Hra::ownPieceOn(int p, int position) const {
    for (int j = firstPiece(p); j <= lastPiece(p); ++j)
        if (state_.Pozice[j] == position) return true;
    return false;
}

// Target position of piece k (on the ring or in the home) for the throw Hod;
// 0 when the throw would carry it past its last home square.
int Hra::targetOf(int k) const {
    const int p = state_.NaTahu;
    const int position = state_.Pozice[k];
    const int t0 = position + state_.Hod;
    constexpr int kLastHome = kHomeOffset + kHomeSquares;
    if (p == 1 || position > kHomeOffset) return t0 <= kLastHome ? t0 : 0;
    if (state_.PresCtyricet[k] == kFalse) return t0 <= kRingSquares ? t0 : t0 - kRingSquares;
    // After the seam: e is the last ring square before the player's home.
    const int e = startSquare(p) - 1;
    if (t0 <= e) return t0;
    if (t0 <= e + kHomeSquares) return kHomeOffset + (t0 - e);
    return 0;
}

Point Hra::pictureOf(int k) const {
    const int position = state_.Pozice[k];
    if (position == 0) return kZaklad[k];
    // Its ring square, or its owner's home square.
    return position > kHomeOffset ? kDomecek[4 * (ownerOf(k) - 1) + position - kHomeOffset] : kTrasa[position];
}

int Hra::landingOf(int k) const {
    return state_.Pozice[k] == 0 ? startSquare(state_.NaTahu) : targetOf(k);
}

void Hra::imgKostka_Click(int /*index*/) {
    // A throw faster than the die's next tick still throws a new face. The
    // thrown face stays stale: the die comes live again only through
    // makeDieLive.
    if (staleFace_) tmrKostka_Timer();
    goesOnBehindPanel();
    tmrKostka_.stop();
    board_.enableDie(false);
    ++state_.PocetHodu;
    bool anyOffered = false;
    bool throwAgain = false;
    const int p = state_.NaTahu;
    const int s = startSquare(p);
    const bool six = state_.Hod == 6;
    unsigned offered = 0;

    for (int k = firstPiece(p); k <= lastPiece(p); ++k) {
        bool offer = false;
        if (state_.Pozice[k] == 0) {
            if (six) {
                offer = !ownPieceOn(p, s);
                throwAgain = throwAgain || !offer;
            } else if (state_.PocetHodu < 3) {
                throwAgain = true;
            }
        } else {
            const int target = targetOf(k);
            offer = target != 0 && !ownPieceOn(p, target);
            throwAgain = throwAgain || (!offer && six);
        }
        if (offer) {
            board_.enablePiece(k, true);
            anyOffered = true;
            offered |= 1u << k;
        }
    }
    // The offer as the listeners hear it is worked out only for them.
    if (!listeners_.empty()) {
        ThrowEvent thrown{p, state_.Hod};
        for (int k = firstPiece(p); k <= lastPiece(p); ++k)
            if (offered & (1u << k)) {
                const int to = landingOf(k);
                thrown.offers[thrown.count++] = {k, state_.Pozice[k], to, playerOn(to)};
            }
        tell([&thrown](GameEvents& e) { e.thrown(thrown); });
    }

    if (anyOffered) {
        state_.PocetHodu = 0;
        if (computerOnTurn()) tmrHraPC_.start();
    } else if (throwAgain) {
        tmrCekaniKostky_.start();
    } else {
        DalsiHrac(false);
    }
}

void Hra::imgFig_Click(int index) {
    const int k = index;
    const int p = state_.NaTahu;
    const int s = startSquare(p);
    const int from = state_.Pozice[k];
    auto& position = state_.Pozice[k];
    if (position == 0) {
        position = static_cast<i16>(s);
    } else {
        for (int step = 0; step < state_.Hod; ++step) {
            ++position;
            if (p == 1) continue;  // straight on from square 40 into its home
            if (position == kRingSquares + 1) {
                // Stepped on from square 40: across the seam to square 1.
                position = 1;
                state_.PresCtyricet[k] = kTrue;
            } else if (state_.PresCtyricet[k] == kTrue && position == 7) {
                state_.ZaSedmou[k] = kTrue;
            } else if (position == s && state_.ZaSedmou[k] == kTrue) {
                // Come round to its own start square: into the home instead.
                position = kHomeOffset + 1;
            }
        }
    }
    board_.movePiece(k, pictureOf(k));

    disableEveryPiece();
    int captured = 0;
    // Only a ring square is shared: nobody is captured in a home.
    for (int j = 1; j <= kPieces && position <= kRingSquares; ++j) {
        if (j != k && state_.Pozice[j] == position) {
            if (j > kPiecesPerPlayer) {
                state_.PresCtyricet[j] = kFalse;
                state_.ZaSedmou[j] = kFalse;
            }
            state_.Pozice[j] = 0;
            board_.movePiece(j, kZaklad[j]);
            captured = j;
        }
    }
    MoveEvent move{p, k, from, position, captured, state_.PresCtyricet[k] != kFalse, state_.ZaSedmou[k] != kFalse, 0};
    if (allHome(p)) {
        move.place = 1;
        for (int q = 1; q <= kPlayers; ++q)
            if (q != p && state_.Hraci[q][0] != 0) ++move.place;
    }
    tell([&move](GameEvents& e) { e.moved(move); });

    if (state_.Hod == 6)
        makeDieLive();
    else
        DalsiHrac(true);
}

}  // namespace panoly
