// The picture of a piece a person may move now: the piece's own picture with
// a band just inside its outline, a white line between two black ones. The
// mark lies on the piece's own pixels only, so it never covers another piece
// or another mark, in the crowded yard as on the ring; and on each side one
// of its two colours stands out from what it borders, be it the board, a
// square, another piece or the piece's own colour.
#pragma once

#include <QImage>

namespace panoly {

// Widths of the band's three lines, from the outline inwards, in the
// board's pixels.
inline constexpr double kMarkOuterLine = 0.75;
inline constexpr double kMarkLightLine = 1.25;
inline constexpr double kMarkInnerLine = 0.75;

// Where the piece's head, with its player's shape, ends above the collar,
// in the board's pixels.
inline constexpr double kPieceHeadBottom = 15.5;

// `piece` with the mark, at its own pixel ratio; `scale` is how many of the
// picture's device pixels one board pixel covers. Where a board pixel is
// smaller than a device pixel, the band leaves the head alone: on so small
// a piece it would cover the player's shape, and in the crowded yard it
// would run into the band of the piece whose foot the head lies over.
QImage markedPiece(const QImage& piece, double scale);

}  // namespace panoly
