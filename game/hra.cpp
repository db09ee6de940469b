// Module hra: state reset, turn change and podium (PripravHru, DalsiHrac,
// ZobrazStupne), the die coming live, the timer ticks and the answers to
// "who may act now". The throw and the move are in rules.cpp; New game,
// START, Escape and the panel's handlers in new_game.cpp.
#include "hra.h"

namespace panoly {

Hra::Hra(RandomSource& random) : random_(random) {
    for (int p = 1; p <= kPlayers; ++p) names_[p] = defaultPlayerName(p);
    tmrKostka.onTick([this] { tmrKostka_Timer(); });
    tmrUrceniHrace.onTick([this] { tmrUrceniHrace_Timer(); });
    tmrCekaniKostky.onTick([this] { tmrCekaniKostky_Timer(); });
    tmrPCKostka.onTick([this] { tmrPCKostka_Timer(); });
    tmrHraPC.onTick([this] { tmrHraPC_Timer(); });
}

void Hra::PripravHru() {
    for (int p = 1; p <= kPlayers; ++p) state.Hraci[p][0] = 0;
    for (int j = 1; j <= kPieces; ++j) {
        state.Pozice[j] = 0;
        state.PresCtyricet[j] = kFalse;
        state.ZaSedmou[j] = kFalse;
    }
}

void Hra::removeListener(GameEvents& listener) { std::erase(listeners_, &listener); }

bool Hra::personMayMove(int k) const {
    return k >= 1 && k <= kPieces && board.piece(k).enabled && personOnTurn() && ownerOf(k) == state.NaTahu;
}

int Hra::playerOn(int position) const {
    if (position < 1 || position > kRingSquares) return 0;
    for (int j = 1; j <= kPieces; ++j)
        if (state.Pozice[j] == position) return ownerOf(j);
    return 0;
}

int Hra::pieceOfPlayerOnTurn(int n) const {
    const int p = state.NaTahu;
    if (p < 1 || p > kPlayers || n < 1 || n > kPiecesPerPlayer) return 0;
    return firstPiece(p) + n - 1;
}

// Only a computer on turn whose die awaits its throw is thrown for: a tick
// that outlived its turn must neither throw for a person nor throw a second
// time while a throw of this turn is still being used.
bool Hra::computerMayThrow() const {
    return computerOnTurn() && !tmrCekaniKostky.running() && !tmrHraPC.running() && !anyPieceEnabled(1, kPieces);
}

// A tick left over from an earlier turn or game (New game, START or a
// person's click came in between) has nothing to move: the draw in the move
// timer only ends on an enabled piece, and a person's pieces are the person's.
bool Hra::computerMayMove() const {
    const int p = state.NaTahu;
    return computerOnTurn() && anyPieceEnabled(firstPiece(p), lastPiece(p));
}

void Hra::makeDieLive() {
    heldByPanel_.reset();  // the game goes on behind the panel
    // The face standing on the die may have been read: the throw draws anew
    // unless the die ticks first.
    staleFace_ = true;
    tmrKostka.start();
    if (computerOnTurn()) {
        // A die left clickable for a person (a pause that ran out behind the
        // panel) is never a computer's.
        board.enableDie(false);
        tmrPCKostka.start();
    } else {
        board.enableDie(true);
    }
    tell([p = state.NaTahu](GameEvents& e) { e.dieLive(p); });
}

bool Hra::allHome(int p) const {
    for (int j = firstPiece(p); j <= lastPiece(p); ++j)
        if (state.Pozice[j] <= kHomeOffset) return false;
    return true;
}

void Hra::DalsiHrac(bool afterMove) {
    const int p = state.NaTahu;
    if (allHome(p)) {
        // Earlier finishers move one place up; the newest holds PocetHracu
        // until the podium makes the last adjustment.
        for (int k = 1; k <= kPlayers; ++k)
            if (state.Hraci[k][0] > 1) --state.Hraci[k][0];
        state.Hraci[p][0] = state.PocetHracu;
    }

    int playing = 0;
    for (int k = 1; k <= state.PocetHracu; ++k)
        if (state.Hraci[k][0] == 0) ++playing;
    if (playing == 0 || (playing == 1 && state.PocetHracu > 1)) {
        ZobrazStupne();
        return;
    }

    do {
        if (++state.NaTahu > kPlayers) state.NaTahu = 1;
    } while (state.Hraci[state.NaTahu][0] != 0 || state.NaTahu > state.PocetHracu);
    tell([p = state.NaTahu](GameEvents& e) { e.turnPassed(p); });

    if (afterMove)
        makeDieLive();
    else
        tmrCekaniKostky.start();
    state.PocetHodu = 0;
    for (int k = 1; k <= kPlayers; ++k) board.showLabel(k, true);
}

void Hra::ZobrazStupne() {
    // Slots start empty in every game, so a player of an earlier game never
    // stands on this game's podium.
    for (int slot = 1; slot <= 3; ++slot) board.setSlotPlayer(slot, 0);
    for (int a = 1; a <= kPlayers; ++a) {
        if (state.Hraci[a][0] > 1) --state.Hraci[a][0];
        const int place = state.Hraci[a][0];
        if (place == 0) {
            if (a <= state.PocetHracu && state.PocetHracu <= 3) board.setSlotPlayer(state.PocetHracu, a);
        } else if (place <= 3) {
            board.setSlotPlayer(place, a);
        }
    }
    board.movePodium({0, 0});
    for (int i = 0; i <= 3; ++i) board.showPodium(i, true);
    gameOver_ = true;
    const std::array<int, 4> places{state.Hraci[1][0], state.Hraci[2][0], state.Hraci[3][0], state.Hraci[4][0]};
    tell([&places](GameEvents& e) { e.ended(places); });
}

bool Hra::anyPieceEnabled(int first, int last) const {
    for (int k = first; k <= last; ++k)
        if (board.piece(k).enabled) return true;
    return false;
}

void Hra::tmrKostka_Timer() {
    state.Hod = NahodneCislo(1, 5, random_);
    board.showDieFace(state.Hod);
    staleFace_ = false;
}

void Hra::tmrUrceniHrace_Timer() {
    const int p = state.NaTahu;
    if (p < 1 || p > kPlayers) return;
    board.showLabel(p, !board.labelVisible(p));
}

void Hra::tmrCekaniKostky_Timer() {
    tmrCekaniKostky.stop();
    makeDieLive();
}

void Hra::tmrPCKostka_Timer() {
    tmrPCKostka.stop();
    if (computerMayThrow()) imgKostka_Click(1);
}

void Hra::tmrHraPC_Timer() {
    tmrHraPC.stop();
    if (!computerMayMove()) return;
    const int p = state.NaTahu;
    int k = 0;
    do {
        k = NahodneCislo(static_cast<i16>(4 * p - 3), static_cast<i16>(4 * p - 1), random_);
    } while (!board.piece(k).enabled);
    imgFig_Click(k);
}

void Hra::clickDie() {
    if (personMayThrow()) imgKostka_Click(0);
}

// A computer player's offered pieces wait for its own move timer.
void Hra::clickPiece(int k) {
    if (personMayMove(k)) imgFig_Click(k);
}

}  // namespace panoly
