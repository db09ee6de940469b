// SetupPanel: the stored state of the panel (a two-player game, player 1
// starts, nobody played by the computer) and its control behaviour.
#include "setup_panel.h"

#include "board.h"

namespace panoly {

SetupPanel::SetupPanel() {
    zacinaCaption_[0] = "n\u00e1hodn\u011b";
    zacinaEnabled_[0] = true;
    for (int p = 1; p <= kPlayers; ++p) {
        pocetEnabled_[p] = true;
        jmeno_[p] = defaultPlayerName(p);
        zacinaCaption_[p] = defaultPlayerName(p);
        const bool inStoredGame = p <= 2;
        jmenoEnabled_[p] = inStoredGame;
        pcEnabled_[p] = inStoredGame;
        zacinaEnabled_[p] = inStoredGame;
    }
}

void SetupPanel::show(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    changed(PanelPart::Frame, 0);
}

void SetupPanel::selectPocetHracu(int i) {
    if (i < 1 || i > kPlayers || pocetHracu_ == i) return;
    pocetHracu_ = i;
    changed(PanelPart::PocetHracu, i);
}

bool SetupPanel::setJmeno(int p, const std::string& text) {
    if (p < 1 || p > kPlayers || jmeno_[p] == text) return false;
    jmeno_[p] = text;
    changed(PanelPart::JmenoHrace, p);
    return true;
}

void SetupPanel::setPcHrac(int p, int value) {
    if (p < 1 || p > kPlayers || pc_[p] == value) return;
    pc_[p] = value;
    changed(PanelPart::PCHrac, p);
}

void SetupPanel::selectZacina(int i) {
    if (i < 0 || i > kPlayers || zacina_ == i) return;
    zacina_ = i;
    changed(PanelPart::Zacina, i);
}

void SetupPanel::setZacinaCaption(int i, const std::string& caption) {
    if (zacinaCaption_[i] == caption) return;
    zacinaCaption_[i] = caption;
    changed(PanelPart::Zacina, i);
}

void SetupPanel::enablePlayer(int p, bool on) {
    if (jmenoEnabled_[p] != on) {
        jmenoEnabled_[p] = on;
        changed(PanelPart::JmenoHrace, p);
    }
    if (pcEnabled_[p] != on) {
        pcEnabled_[p] = on;
        changed(PanelPart::PCHrac, p);
    }
    if (zacinaEnabled_[p] != on) {
        zacinaEnabled_[p] = on;
        changed(PanelPart::Zacina, p);
    }
}

}  // namespace panoly
