// Where and how a player's name shows on the board at a scale: its letters,
// its room and its place. On the board at its own size a name is 15-point
// Times New Roman bold at its stored place, as wide as its room allows. On a
// smaller board the name keeps letters large enough to read and an edge
// thick enough to see, and rises above its player's yard if it grows into
// it.
#pragma once

#include <QFont>

#include "board_scale.h"

namespace panoly {

class NameLabel;

// A name's letters on a board at `scale`, on a screen of device pixel ratio
// `ratio`: never smaller than NameLabel::kSmallestPoints at a ratio of 1, as
// many device pixels at another.
QFont nameFont(const BoardScale& scale, double ratio);

// Gives `label`, the name of `player`, its font, edge, room and place on a
// board at `scale`, for the ratio of the screen it is on.
void placeName(NameLabel& label, int player, const BoardScale& scale);

}  // namespace panoly
