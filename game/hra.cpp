// Module hra: state reset, turn change and podium (PripravHru, DalsiHrac,
// ZobrazStupne), the die coming live, the timer ticks and the answers to
// "who may act now". The handlers of the throw and the move are in
// rules.cpp, the rules they play by in moves.cpp; New game, START, Escape
// and the panel's handlers in new_game.cpp.
#include "hra.h"

namespace panoly {

Hra::Hra(RandomSource& random) : random_(random) {
    for (int p = 1; p <= kPlayers; ++p) names_[p] = defaultPlayerName(p);
    bindTimers();
}

Hra::Hra(const Hra& other, RandomSource& random)
    : random_(random),
      gameOver_(other.gameOver_),
      staleFace_(other.staleFace_),
      names_(other.names_),
      heldByPanel_(other.heldByPanel_),
      panelAsOpened_(other.panelAsOpened_),
      state_(other.state_),
      board_(other.board_),
      panel_(other.panel_) {
    board_.setView(nullptr);
    panel_.setView(nullptr);
    bindTimers();
    for (std::size_t i = 0; i < kTimers; ++i) {
        everyTimer_[i]->setInterval(other.everyTimer_[i]->interval());
        if (other.everyTimer_[i]->running()) everyTimer_[i]->start();
    }
}

void Hra::bindTimers() {
    tmrKostka_.onTick([this] { tmrKostka_Timer(); });
    tmrUrceniHrace_.onTick([this] { tmrUrceniHrace_Timer(); });
    tmrCekaniKostky_.onTick([this] { tmrCekaniKostky_Timer(); });
    tmrPCKostka_.onTick([this] { tmrPCKostka_Timer(); });
    tmrHraPC_.onTick([this] { tmrHraPC_Timer(); });
}

void Hra::PripravHru() {
    for (int p = 1; p <= kPlayers; ++p) state_.Hraci[p][0] = 0;
    for (int j = 1; j <= kPieces; ++j) {
        state_.Pozice[j] = 0;
        state_.PresCtyricet[j] = kFalse;
        state_.ZaSedmou[j] = kFalse;
    }
}

void Hra::attachTimers(TimerDriver& driver) {
    for (Timer* t : everyTimer_) driver.attach(*t);
}

void Hra::stopEveryTimer() {
    for (Timer* t : everyTimer_) t->stop();
}

std::string Hra::enter(const Position& at) {
    if (std::string wrong = unplayable(at); !wrong.empty()) return wrong;
    stopEveryTimer();
    state_ = at.state;
    const unsigned offered = at.waiting == Position::Waiting::Move ? judgeThrow(state_).offered : 0;
    gameOver_ = false;
    heldByPanel_.reset();
    panelAsOpened_.reset();
    panel_.show(false);
    board_.showIntro(false);
    for (int i = 0; i <= 3; ++i) board_.showPodium(i, false);
    for (int p = 1; p <= kPlayers; ++p) board_.showLabel(p, true);
    for (int j = 1; j <= kPieces; ++j) {
        board_.movePiece(j, pictureOf(j));
        board_.showPiece(j, j <= kPiecesPerPlayer * state_.PocetHracu);
        board_.enablePiece(j, (offered & (1u << j)) != 0);
    }
    board_.enableDie(false);
    if (state_.Hod != 0) board_.showDieFace(state_.Hod);
    tmrUrceniHrace_.start();
    // The position's face is fresh while the die rolls, unless it never
    // ticked.
    staleFace_ = at.waiting != Position::Waiting::Throw || state_.Hod == 0;
    switch (at.waiting) {
    case Position::Waiting::Throw:
        tmrKostka_.start();
        if (computerOnTurn())
            tmrPCKostka_.start();
        else
            board_.enableDie(true);
        break;
    case Position::Waiting::Move:
        if (computerOnTurn()) tmrHraPC_.start();
        break;
    case Position::Waiting::Pause:
        tmrCekaniKostky_.start();
        break;
    }
    return "";
}

Seats Hra::seats() const {
    Seats out;
    out.players = state_.PocetHracu;
    for (int p = 1; p <= kPlayers; ++p) {
        out.names[p] = names_[p];
        out.computer[p] = state_.Hraci[p][1] != 0;
    }
    return out;
}

void Hra::removeListener(GameEvents& listener) { std::erase(listeners_, &listener); }

bool Hra::personMayMove(int k) const {
    return k >= 1 && k <= kPieces && board_.piece(k).enabled && personOnTurn() && ownerOf(k) == state_.NaTahu;
}

int Hra::pieceOfPlayerOnTurn(int n) const {
    const int p = state_.NaTahu;
    if (p < 1 || p > kPlayers || n < 1 || n > kPiecesPerPlayer) return 0;
    return firstPiece(p) + n - 1;
}

// A tick left over from an earlier turn or game (New game, START or a
// person's click came in between) has nothing to move: the draw in the move
// timer only ends on an enabled piece, and a person's pieces are the person's.
bool Hra::computerMayMove() const {
    const int p = state_.NaTahu;
    return computerOnTurn() && anyPieceEnabled(firstPiece(p), lastPiece(p));
}

void Hra::goesOnBehindPanel() { heldByPanel_.reset(); }

void Hra::makeDieLive() {
    goesOnBehindPanel();
    // The face standing on the die may have been read: the throw draws anew
    // unless the die ticks first.
    staleFace_ = true;
    tmrKostka_.start();
    if (computerOnTurn()) {
        // A die left clickable for a person (a pause that ran out behind the
        // panel) is never a computer's.
        board_.enableDie(false);
        tmrPCKostka_.start();
    } else {
        board_.enableDie(true);
    }
    tell([p = state_.NaTahu](GameEvents& e) { e.dieLive(p); });
}

void Hra::DalsiHrac(bool afterMove) {
    if (!passTurn(state_)) {
        ZobrazStupne();
        return;
    }
    tell([p = state_.NaTahu](GameEvents& e) { e.turnPassed(p); });
    if (afterMove)
        makeDieLive();
    else
        tmrCekaniKostky_.start();
    for (int k = 1; k <= kPlayers; ++k) board_.showLabel(k, true);
}

void Hra::ZobrazStupne() {
    const std::array<int, 4> places = settlePlaces(state_);
    // Slots start empty in every game, so a player of an earlier game never
    // stands on this game's podium.
    for (int slot = 1; slot <= 3; ++slot) board_.setSlotPlayer(slot, 0);
    for (int a = 1; a <= kPlayers; ++a) {
        const int place = places[a - 1];
        if (place == 0) {
            if (a <= state_.PocetHracu && state_.PocetHracu <= 3) board_.setSlotPlayer(state_.PocetHracu, a);
        } else if (place <= 3) {
            board_.setSlotPlayer(place, a);
        }
    }
    board_.movePodium({0, 0});
    for (int i = 0; i <= 3; ++i) board_.showPodium(i, true);
    gameOver_ = true;
    tell([&places](GameEvents& e) { e.ended(places); });
}

bool Hra::anyPieceEnabled(int first, int last) const {
    for (int k = first; k <= last; ++k)
        if (board_.piece(k).enabled) return true;
    return false;
}

void Hra::tmrKostka_Timer() {
    state_.Hod = NahodneCislo(1, 5, random_);
    board_.showDieFace(state_.Hod);
    staleFace_ = false;
}

void Hra::tmrUrceniHrace_Timer() {
    const int p = state_.NaTahu;
    if (p < 1 || p > kPlayers) return;
    board_.showLabel(p, !board_.labelVisible(p));
}

void Hra::tmrCekaniKostky_Timer() {
    tmrCekaniKostky_.stop();
    makeDieLive();
}

// The computer's throw is pending only while a computer on turn waits for
// it: only makeDieLive starts it, for a computer; START stops it; and no
// piece is offered, no pause or move pending beside it (the invariants the
// turn-machine search checks in every reachable state). So it throws.
void Hra::tmrPCKostka_Timer() {
    tmrPCKostka_.stop();
    imgKostka_Click(1);
}

void Hra::tmrHraPC_Timer() {
    tmrHraPC_.stop();
    if (!computerMayMove()) return;
    const int p = state_.NaTahu;
    unsigned offered = 0;
    for (int k = firstPiece(p); k <= lastPiece(p); ++k)
        if (board_.piece(k).enabled) offered |= 1u << k;
    imgFig_Click(computerPick(p, offered, random_));
}

void Hra::clickDie() {
    if (personMayThrow()) imgKostka_Click(0);
}

// A computer player's offered pieces wait for its own move timer.
void Hra::clickPiece(int k) {
    if (personMayMove(k)) imgFig_Click(k);
}

}  // namespace panoly
