// The setup panel's controls: their stored state (a two-player game, player
// 1 starts, nobody played by the computer) and control behaviour. The game's
// handlers of the panel are in new_game.cpp.
#include "setup_panel.h"

#include "board.h"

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

}  // namespace panoly
