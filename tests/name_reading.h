// Whether every player's name on the board reads at the window's pixel
// ratio: its letters at least as many device pixels high as the smallest at
// a ratio of 1, and on a shrunk board its edge two device pixels past their
// rim; and whether it keeps to its corner. Laws of the window, asked after a
// move between screens and after every random action.
#pragma once

#include <cmath>
#include <string>

#include "frm_panoly.h"
#include "geometry.h"
#include "name_label.h"

namespace panoly::testing {

// What keeps a name from reading, "" when every name reads.
inline std::string unreadableName(const FrmPanoly& window) {
    const qreal ratio = window.devicePixelRatioF();
    const bool shrunk = window.boardScale().factor() < 1.0;
    for (int p = 1; p <= kPlayers; ++p) {
        const auto* label = static_cast<const NameLabel*>(window.controls().lblJmenoHrace[p]);
        const std::string name = "at ratio " + std::to_string(ratio) + ", name " + std::to_string(p);
        if (label->font().pointSizeF() * ratio < NameLabel::kSmallestPoints - 1e-9)
            return name + "'s letters are too small to read";
        if (shrunk && label->edge() * ratio < 2 + std::floor(ratio) - 1e-9)
            return name + "'s edge is too thin to read";
    }
    return "";
}

// Whether every name keeps to its own corner: off every ring and home square
// a piece can stand on, inside the board, and, where it shows shortened,
// whole in its tip. "" when every name does.
inline std::string misplacedName(const FrmPanoly& window) {
    const BoardScale& scale = window.boardScale();
    const QWidget* board = window.controls().boardWidget;
    for (int p = 1; p <= kPlayers; ++p) {
        const auto* label = static_cast<const NameLabel*>(window.controls().lblJmenoHrace[p]);
        const std::string name = "name " + std::to_string(p);
        const QRect at = label->geometry();
        const auto covers = [&](Point square) {
            return at.intersects(scale.rect(square.x, square.y, kPieceWidth, kPieceHeight));
        };
        for (int i = 1; i <= kRingSquares; ++i)
            if (covers(kTrasa[i])) return name + " covers ring square " + std::to_string(i);
        for (int i = 1; i <= kPieces; ++i)
            if (covers(kDomecek[i])) return name + " covers a home square";
        if (at.left() < 0 || at.right() >= board->width()) return name + " runs off the board";
        if (label->shownText() != label->text() && label->toolTip() != label->text())
            return name + " is shortened with no whole name to show";
    }
    return "";
}

}  // namespace panoly::testing
