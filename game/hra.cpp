// Module hra: state reset, turn change and podium (PripravHru, DalsiHrac,
// ZobrazStupne), the timer ticks, the setup panel and the menu command New
// game. The throw and the move are in rules.cpp.
#include "hra.h"

namespace panoly {

Hra::Hra(RandomSource& random) : random_(random) {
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

void Hra::setEvents(GameEvents* events) {
    if (events_) removeWatcher(*events_);
    events_ = events;
    if (events_) listeners_.insert(listeners_.begin(), events_);
}

void Hra::removeWatcher(GameEvents& watcher) {
    std::erase(listeners_, &watcher);
}

bool Hra::personMayMove(int k) const {
    return k >= 1 && k <= kPieces && board.piece(k).enabled && personOnTurn() && ownerOf(k) == state.NaTahu;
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
    tmrKostka.start();
    if (computerOnTurn())
        tmrPCKostka.start();
    else
        board.enableDie(true);
    tell([p = state.NaTahu](GameEvents& e) { e.dieLive(p); });
}

void Hra::DalsiHrac(bool afterMove) {
    const int p = state.NaTahu;
    bool allHome = true;
    for (int j = firstPiece(p); j <= lastPiece(p); ++j) allHome = allHome && state.Pozice[j] > kHomeOffset;
    if (allHome) {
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
    faceThrown_ = false;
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

void Hra::optPocetHracu_Click(int index) {
    if (index < 1 || index > kPlayers) return;
    for (int p = 2; p <= kPlayers; ++p) panel.enablePlayer(p, p <= index);
}

void Hra::chkPCHrac_Click(int index) {
    const std::string text = panel.computer(index) == 1 ? "PC" : defaultPlayerName(index);
    if (panel.setName(index, text)) txtJmenoHrace_Change(index);
}

void Hra::txtJmenoHrace_Change(int index) {
    panel.setStarterCaption(index, panel.name(index));
    board.setLabelCaption(index, panel.name(index));
}

void Hra::cmdStart_Click() {
    i16 count = state.PocetHracu;
    for (int p = 1; p <= kPlayers; ++p) {
        if (panel.playerCount() == p) count = static_cast<i16>(p);
        board.showLabel(p, true);
    }
    i16 first = 0;
    if (count > 1 && panel.starter() == 0)
        first = NahodneCislo(1, static_cast<i16>(count - 1), random_);
    else if (panel.starter() == 0)
        first = 1;
    else
        first = static_cast<i16>(panel.starter());
    // A starting player who does not take part is refused without a word.
    // The game left behind the panel may still be running (a pause or the
    // computer's throw can end there), so a refused START must not change
    // its players or its player on turn.
    if (first > count) return;

    state.PocetHracu = count;
    for (int p = 1; p <= kPlayers; ++p) state.Hraci[p][1] = static_cast<i16>(panel.computer(p));
    state.NaTahu = first;
    // The replaced game's pending pause, throw and move belong to it: left
    // running they would make the die live a second time, throw for the new
    // starting player or cut its first wait short.
    tmrCekaniKostky.stop();
    tmrPCKostka.stop();
    tmrHraPC.stop();
    panel.show(false);
    PripravHru();
    for (int j = 1; j <= kPieces; ++j) {
        board.movePiece(j, kZaklad[j]);
        board.showPiece(j, true);
        // A throw made behind the panel may have offered pieces of the old
        // game; none of them may move in this one.
        board.enablePiece(j, false);
    }
    for (int j = 4 * state.PocetHracu + 1; j <= kPieces; ++j) board.showPiece(j, false);
    state.PocetHodu = 0;
    gameOver_ = false;
    heldByPanel_.reset();
    tell([this](GameEvents& e) { e.started(state.PocetHracu, state.NaTahu); });
    if (computerOnTurn()) {
        // A pause that ran out behind the panel may have left the die
        // clickable; a computer's die never is.
        board.enableDie(false);
        tmrPCKostka.start();
    } else {
        board.enableDie(true);
    }
    tmrKostka.start();
    tmrUrceniHrace.start();
    board.showIntro(false);
    for (int i = 0; i <= 3; ++i) board.showPodium(i, false);
    tell([p = state.NaTahu](GameEvents& e) { e.dieLive(p); });
}

void Hra::mnuNovaHra_Click() {
    // Held once: a second New game finds the game as the first one left
    // it, unless it went on behind the panel meanwhile.
    if (!heldByPanel_) {
        HeldByPanel held{tmrKostka.running(), board.dieEnabled(), 0};
        for (int j = 1; j <= kPieces; ++j)
            if (board.piece(j).enabled) held.offered |= 1u << j;
        heldByPanel_ = held;
    }
    for (int j = 1; j <= kPieces; ++j) board.enablePiece(j, false);
    tmrKostka.stop();
    board.enableDie(false);
    panel.show(true);
    tell([](GameEvents& e) { e.panelShown(true); });
}

void Hra::closePanel() {
    if (!panel.visible()) return;
    panel.show(false);
    // Unless the game went on behind the panel (a pause ran out, a computer
    // threw), it stands where New game held it: the die rolls and waits for
    // its throw, the offered pieces wait for their move.
    if (heldByPanel_ && !gameOver_) {
        const HeldByPanel held = *heldByPanel_;
        for (int j = 1; j <= kPieces; ++j)
            if (held.offered & (1u << j)) board.enablePiece(j, true);
        if (held.dieRolling) tmrKostka.start();
        if (held.dieEnabled) board.enableDie(true);
        // A computer's move timer that ran out while its pieces were held
        // found nothing to move; it waits its second again.
        if (held.offered != 0 && computerOnTurn() && !tmrHraPC.running()) tmrHraPC.start();
    }
    heldByPanel_.reset();
    tell([](GameEvents& e) { e.panelShown(false); });
}

void Hra::clickDie() {
    if (personMayThrow()) imgKostka_Click(0);
}

// A computer player's offered pieces wait for its own move timer.
void Hra::clickPiece(int k) {
    if (personMayMove(k)) imgFig_Click(k);
}

void Hra::clickPlayerCount(int i) {
    if (i < 1 || i > kPlayers || !panel.playerCountEnabled(i)) return;
    panel.selectPlayerCount(i);
    optPocetHracu_Click(i);
}

void Hra::clickComputerBox(int p) {
    if (p < 1 || p > kPlayers || !panel.computerEnabled(p)) return;
    panel.setComputer(p, panel.computer(p) == 1 ? 0 : 1);
    chkPCHrac_Click(p);
}

void Hra::clickStarter(int i) {
    if (i < 0 || i > kPlayers || !panel.starterEnabled(i)) return;
    panel.selectStarter(i);
}

void Hra::typeName(int p, const std::string& text) {
    if (p < 1 || p > kPlayers || !panel.nameEnabled(p)) return;
    if (panel.setName(p, text)) txtJmenoHrace_Change(p);
}

}  // namespace panoly
