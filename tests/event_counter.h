// Counts the game's throws and moves, so a window test sees whether an input
// did anything.
#pragma once

#include "hra.h"

namespace panoly {

struct EventCounter : GameEvents {
    void thrown(const ThrowEvent&) override { ++throws; }
    void moved(const MoveEvent& m) override { lastMoved = m.piece, ++moves; }
    int throws = 0;
    int moves = 0;
    int lastMoved = 0;
};

}  // namespace panoly
