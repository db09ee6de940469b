/*
 * Centres a window frame on a screen's available area.
 */
#include "window_placement.h"

#include <algorithm>

namespace panoly {

QPoint windowPosition(const QRect& available, const QSize& frame) {
    // A frame wider than the area gets 0, keeping its left edge on the area.
    const int spareWidth = std::max(0, available.width() - frame.width());
    const int spareHeight = std::max(0, available.height() - frame.height());
    return available.topLeft() + QPoint(spareWidth / 2, spareHeight / 2);
}

}  // namespace panoly
