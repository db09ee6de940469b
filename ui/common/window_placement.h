// Where the main window opens on its screen, and how large its board shows
// there.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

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

// A title bar as the desktops that draw their own frame make it, with room
// to spare: sway's is 25 pixels with its border, KWin's about 30.
inline constexpr int kUnseenTitleBar = 32;

// The window frame the window fits its screen with. X11 reports the window
// manager's frame, and Qt's own decorations on Wayland report theirs. A
// Wayland compositor that draws the frame itself (sway, KWin) reports none:
// there the window leaves room for a usual title bar, above it and below it
// alike, since the compositor centres the window with or without its title
// bar. `platform` is Qt's platform name.
QMargins frameToFit(const QMargins& reported, const QString& platform);

}  // namespace panoly
