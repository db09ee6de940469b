// The setup panel: its stored state (a two-player game, player 1 starts,
// nobody played by the computer) and control behaviour in SetupPanel, and the
// game's handlers of the panel beside it: New game opens it, START starts a
// game from it, Escape closes it, and the input methods of its controls.
#include "setup_panel.h"

#include "board.h"
#include "hra.h"

namespace panoly {

SetupPanel::SetupPanel() {
    starterCaptions_[0] = "n\u00e1hodn\u011b";
    starterEnabled_[0] = true;
    for (int p = 1; p <= kPlayers; ++p) {
        playerCountEnabled_[p] = true;
        names_[p] = defaultPlayerName(p);
        starterCaptions_[p] = defaultPlayerName(p);
        const bool inStoredGame = p <= 2;
        nameEnabled_[p] = inStoredGame;
        computerEnabled_[p] = inStoredGame;
        starterEnabled_[p] = inStoredGame;
    }
}

void SetupPanel::show(bool on) { set(visible_, on, PanelPart::Frame, 0); }

void SetupPanel::selectPlayerCount(int i) {
    if (i >= 1 && i <= kPlayers) set(playerCount_, i, PanelPart::PlayerCount, i);
}

bool SetupPanel::setName(int p, const std::string& text) {
    return p >= 1 && p <= kPlayers && set(names_[p], text, PanelPart::Name, p);
}

void SetupPanel::setComputer(int p, int value) {
    if (p >= 1 && p <= kPlayers) set(computers_[p], value, PanelPart::ComputerBox, p);
}

void SetupPanel::selectStarter(int i) {
    if (i >= 0 && i <= kPlayers) set(starter_, i, PanelPart::Starter, i);
}

void SetupPanel::setStarterCaption(int i, const std::string& caption) {
    set(starterCaptions_[i], caption, PanelPart::Starter, i);
}

void SetupPanel::enablePlayer(int p, bool on) {
    set(nameEnabled_[p], on, PanelPart::Name, p);
    set(computerEnabled_[p], on, PanelPart::ComputerBox, p);
    set(starterEnabled_[p], on, PanelPart::Starter, p);
}

// --- The game's handlers of the panel ---------------------------------------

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
