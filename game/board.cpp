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

void Board::movePiece(int k, Point pos) {
    auto& piece = pieces_[k];
    if (piece.pos == pos) return;
    piece.pos = pos;
    changed(BoardPart::Piece, k);
}

void Board::enablePiece(int k, bool on) {
    auto& piece = pieces_[k];
    if (piece.enabled == on) return;
    piece.enabled = on;
    changed(BoardPart::Piece, k);
}

void Board::showPiece(int k, bool on) {
    auto& piece = pieces_[k];
    if (piece.visible == on) return;
    piece.visible = on;
    changed(BoardPart::Piece, k);
}

void Board::showDieFace(int face) {
    if (dieFace_ == face) return;
    dieFace_ = face;
    changed(BoardPart::Die, 0);
}

void Board::enableDie(bool on) {
    if (dieEnabled_ == on) return;
    dieEnabled_ = on;
    changed(BoardPart::Die, 0);
}

void Board::showLabel(int p, bool on) {
    auto& v = labelVisible_[p];
    if (v == on) return;
    v = on;
    changed(BoardPart::Label, p);
}

void Board::setLabelCaption(int p, const std::string& caption) {
    auto& c = labelCaption_[p];
    if (c == caption) return;
    c = caption;
    changed(BoardPart::Label, p);
}

void Board::moveIntro(Point pos) {
    if (introPos_ == pos) return;
    introPos_ = pos;
    changed(BoardPart::Intro, 0);
}

void Board::showIntro(bool on) {
    if (introVisible_ == on) return;
    introVisible_ = on;
    changed(BoardPart::Intro, 0);
}

void Board::showPodium(int i, bool on) {
    auto& v = podiumVisible_[i];
    if (v == on) return;
    v = on;
    changed(BoardPart::Podium, i);
}

void Board::movePodium(Point pos) {
    if (podiumPos_ == pos) return;
    podiumPos_ = pos;
    changed(BoardPart::Podium, 0);
}

void Board::setSlotPlayer(int slot, int player) {
    auto& s = slotPlayer_[slot];
    if (s == player) return;
    s = player;
    changed(BoardPart::Podium, slot);
}

}  // namespace panoly
