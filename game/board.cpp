// Board: the record of the board controls, with change notification.
#include "board.h"

namespace panoly {

std::string defaultPlayerName(int player) { return "hr\u00e1\u010d " + std::to_string(player); }

Board::Board() {
    // The stored spots of the pieces are in their players' yards; START puts
    // every piece on its own base slot before anyone sees it.
    for (int k = 1; k <= kPieces; ++k) pieces_[k].pos = kZaklad[k];
    for (int p = 1; p <= kPlayers; ++p) {
        labelVisible_[p] = true;
        labelCaption_[p] = defaultPlayerName(p);
    }
}

void Board::setLabelCaption(int p, const std::string& caption) {
    set(labelCaption_[p], caption, BoardPart::Label, p);
}

void Board::moveIntro(Point pos) { set(introPos_, pos, BoardPart::Intro, 0); }
void Board::showIntro(bool on) { set(introVisible_, on, BoardPart::Intro, 0); }

void Board::showPodium(int i, bool on) { set(podiumVisible_[i], on, BoardPart::Podium, i); }
void Board::movePodium(Point pos) { set(podiumPos_, pos, BoardPart::Podium, 0); }
void Board::setSlotPlayer(int slot, int player) { set(slotPlayer_[slot], player, BoardPart::Podium, slot); }

}  // namespace panoly
