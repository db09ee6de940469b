// Where the main window opens on its screen.
#pragma once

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

}  // namespace panoly
