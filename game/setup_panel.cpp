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

void SetupPanel::show(bool on) { set(visible_, on, PanelPart::Frame, 0); }

void SetupPanel::selectPocetHracu(int i) {
    if (i >= 1 && i <= kPlayers) set(pocetHracu_, i, PanelPart::PocetHracu, i);
}

bool SetupPanel::setJmeno(int p, const std::string& text) {
    return p >= 1 && p <= kPlayers && set(jmeno_[p], text, PanelPart::JmenoHrace, p);
}

void SetupPanel::setPcHrac(int p, int value) {
    if (p >= 1 && p <= kPlayers) set(pc_[p], value, PanelPart::PCHrac, p);
}

void SetupPanel::selectZacina(int i) {
    if (i >= 0 && i <= kPlayers) set(zacina_, i, PanelPart::Zacina, i);
}

void SetupPanel::setZacinaCaption(int i, const std::string& caption) {
    set(zacinaCaption_[i], caption, PanelPart::Zacina, i);
}

void SetupPanel::enablePlayer(int p, bool on) {
    set(jmenoEnabled_[p], on, PanelPart::JmenoHrace, p);
    set(pcEnabled_[p], on, PanelPart::PCHrac, p);
    set(zacinaEnabled_[p], on, PanelPart::Zacina, p);
}

}  // namespace panoly
