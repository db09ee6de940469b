// The click handlers of the die and of the pieces: the throw (imgKostka_Click)
// and the move (imgFig_Click) by the rules of moves.h, shown on the board,
// told to the listeners and followed by the next timer.
#include "hra.h"

namespace panoly {

Point Hra::pictureOf(int k) const {
    const int position = state_.Pozice[k];
    if (position == 0) return kZaklad[k];
    // Its ring square, or its owner's home square.
    return position > kHomeOffset ? kDomecek[4 * (ownerOf(k) - 1) + position - kHomeOffset] : kTrasa[position];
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
    const ThrowVerdict verdict = judgeThrow(state_);
    for (int k = firstPiece(state_.NaTahu); k <= lastPiece(state_.NaTahu); ++k)
        if (verdict.offered & (1u << k)) board_.enablePiece(k, true);
    // The offer as the listeners hear it is worked out only for them.
    if (!listeners_.empty()) {
        const ThrowEvent thrown = describeThrow(state_, verdict.offered);
        tell([&thrown](GameEvents& e) { e.thrown(thrown); });
    }

    if (verdict.offered != 0) {
        state_.PocetHodu = 0;
        if (computerOnTurn()) tmrHraPC_.start();
    } else if (verdict.throwAgain) {
        tmrCekaniKostky_.start();
    } else {
        DalsiHrac(false);
    }
}

void Hra::imgFig_Click(int index) {
    const MoveEvent move = movePiece(state_, index);
    board_.movePiece(move.piece, pictureOf(move.piece));
    disableEveryPiece();
    if (move.captured != 0) board_.movePiece(move.captured, kZaklad[move.captured]);
    tell([&move](GameEvents& e) { e.moved(move); });

    if (state_.Hod == 6)
        makeDieLive();
    else
        DalsiHrac(true);
}

}  // namespace panoly
