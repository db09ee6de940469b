// New game, START and Escape: the game's handlers of the setup panel. New
// game holds the running game and opens the panel, START replaces the game
// with the one the panel describes, Escape cancels the panel and gives the
// running game back. The panel's own handlers (player count, computer box,
// name box) and the input methods of its controls are here too.
#include "board.h"
#include "hra.h"

namespace panoly {

void Hra::optPocetHracu_Click(int index) {
    if (index < 1 || index > kPlayers) return;
    for (int p = 2; p <= kPlayers; ++p) panel_.enablePlayer(p, p <= index);
}

void Hra::chkPCHrac_Click(int index) {
    const std::string text = panel_.computer(index) == 1 ? "PC" : defaultPlayerName(index);
    if (panel_.setName(index, text)) txtJmenoHrace_Change(index);
}

void Hra::txtJmenoHrace_Change(int index) {
    panel_.setStarterCaption(index, panel_.name(index));
    board_.setLabelCaption(index, panel_.name(index));
}

void Hra::cmdStart_Click() {
    i16 count = state_.PocetHracu;
    for (int p = 1; p <= kPlayers; ++p) {
        if (panel_.playerCount() == p) count = static_cast<i16>(p);
        board_.showLabel(p, true);
    }
    const i16 first = panel_.starter() == 0 ? randomStarter(count, random_) : static_cast<i16>(panel_.starter());
    // A starting player who does not take part is refused without a word.
    // The game left behind the panel may still be running (a pause or the
    // computer's throw can end there), so a refused START must not change
    // its players or its player on turn.
    if (first > count) return;

    state_.PocetHracu = count;
    for (int p = 1; p <= kPlayers; ++p) {
        state_.Hraci[p][1] = static_cast<i16>(panel_.computer(p));
        names_[p] = panel_.name(p);
    }
    state_.NaTahu = first;
    // The replaced game's pending pause, throw and move belong to it: left
    // running they would make the die live a second time, throw for the new
    // starting player or cut its first wait short.
    tmrCekaniKostky_.stop();
    tmrPCKostka_.stop();
    tmrHraPC_.stop();
    panel_.show(false);
    panelAsOpened_.reset();
    PripravHru();
    for (int j = 1; j <= kPieces; ++j) {
        board_.movePiece(j, kZaklad[j]);
        board_.showPiece(j, true);
    }
    // A throw made behind the panel may have offered pieces of the old game;
    // none of them may move in this one.
    disableEveryPiece();
    for (int j = 4 * state_.PocetHracu + 1; j <= kPieces; ++j) board_.showPiece(j, false);
    state_.PocetHodu = 0;
    gameOver_ = false;
    if (!listeners_.empty()) {
        const Seats seated = seats();
        tell([&seated](GameEvents& e) { e.seated(seated); });
    }
    tell([this](GameEvents& e) { e.started(state_.PocetHracu, state_.NaTahu); });
    tmrUrceniHrace_.start();
    board_.showIntro(false);
    for (int i = 0; i <= 3; ++i) board_.showPodium(i, false);
    makeDieLive();
}

void Hra::mnuNovaHra_Click() {
    // A second New game while the panel is open keeps what the first one
    // found, which is what Escape brings back.
    if (!panel_.visible()) panelAsOpened_ = panel_.values();
    holdForPanel();
    panel_.show(true);
    tell([](GameEvents& e) { e.panelOpened(); });
}

void Hra::holdForPanel() {
    // Held once: a second New game finds the game as the first one left
    // it, unless it went on behind the panel meanwhile.
    if (!heldByPanel_) {
        HeldByPanel held{tmrKostka_.running(), 0};
        for (int j = 1; j <= kPieces; ++j)
            if (board_.piece(j).enabled) held.offered |= 1u << j;
        heldByPanel_ = held;
    }
    disableEveryPiece();
    tmrKostka_.stop();
    board_.enableDie(false);
}

void Hra::closePanel() {
    if (!panel_.visible()) return;
    panel_.show(false);
    if (panelAsOpened_) {
        // The boxes come back without their click, which would write "PC"
        // or the default name over the name; the names come back through
        // their change, so the starting options' captions and the labels
        // follow.
        const SetupPanel::Values was = *panelAsOpened_;
        panelAsOpened_.reset();
        for (int p = 1; p <= kPlayers; ++p) panel_.setComputer(p, was.computers[p]);
        for (int p = 1; p <= kPlayers; ++p)
            if (panel_.setName(p, was.names[p])) txtJmenoHrace_Change(p);
        panel_.selectPlayerCount(was.playerCount);
        optPocetHracu_Click(was.playerCount);
        panel_.selectStarter(was.starter);
    }
    tell([](GameEvents& e) { e.panelCancelled(); });
    giveBackHeld();
}

void Hra::giveBackHeld() {
    const std::optional<HeldByPanel> held = heldByPanel_;
    heldByPanel_.reset();
    // Unless the game went on behind the panel (a pause ran out, a computer
    // threw), it stands where New game held it: the die rolls and waits for
    // its throw, the offered pieces wait for their move. A game that ended
    // held neither, and one cannot end behind the panel without a throw.
    if (!held) return;
    for (int j = 1; j <= kPieces; ++j)
        if (held->offered & (1u << j)) board_.enablePiece(j, true);
    if (held->dieRolling) makeDieLive();
    // The computer's move comes a second after the board is back in view,
    // whether or not its timer ran out behind the panel.
    if (held->offered != 0 && computerOnTurn()) {
        tmrHraPC_.stop();
        tmrHraPC_.start();
    }
}

void Hra::clickPlayerCount(int i) {
    if (i < 1 || i > kPlayers || !panel_.playerCountEnabled(i)) return;
    panel_.selectPlayerCount(i);
    optPocetHracu_Click(i);
}

void Hra::clickComputerBox(int p) {
    if (p < 1 || p > kPlayers || !panel_.computerEnabled(p)) return;
    panel_.setComputer(p, panel_.computer(p) == 1 ? 0 : 1);
    chkPCHrac_Click(p);
}

void Hra::clickStarter(int i) {
    if (i < 0 || i > kPlayers || !panel_.starterEnabled(i)) return;
    panel_.selectStarter(i);
}

void Hra::typeName(int p, const std::string& text) {
    if (p < 1 || p > kPlayers || !panel_.nameEnabled(p)) return;
    if (panel_.setName(p, text)) txtJmenoHrace_Change(p);
}

}  // namespace panoly
