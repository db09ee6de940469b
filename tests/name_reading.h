// Whether every player's name on the board reads at the window's pixel
// ratio: its letters at least as many device pixels high as the smallest at
// a ratio of 1, and on a shrunk board its edge two device pixels past their
// rim. A law of the window, asked after a move between screens and after
// every random action.
#pragma once

#include <cmath>
#include <string>

#include "frm_panoly.h"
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

}  // namespace panoly::testing
