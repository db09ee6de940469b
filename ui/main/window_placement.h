// Where the main window opens on its screen, and how large its board shows
// there.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace panoly {

// The top-left corner of a window frame of size `frame` in a screen's
// available area: centred, but never above or left of the area, so the title
// bar and the menu bar are always on the screen. A window larger than the
// area runs off at the bottom and the right, where nothing is needed to move
// or close it.
QPoint windowPosition(const QRect& available, const QSize& frame);

// The top-left corner that brings a window frame at `frame` inside the
// available area with the least move: where it lies inside already, it
// stays. A frame larger than the area keeps its top and left edges on it.
QPoint positionInside(const QRect& available, const QRect& frame);

// The factor the board shows at so that the whole window fits the screen's
// available area: 1 where it fits as it is, else the largest that fits.
// `around` is what the window has around its square board of `board`
// pixels: the window frame and, on top, the menu bar, neither of which
// scales.
double boardFactorToFit(const QRect& available, const QMargins& around, int board);

}  // namespace panoly
