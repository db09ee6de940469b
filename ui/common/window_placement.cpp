/*
 * Pure geometry for placing the main window: centring a frame in a screen's available area,
 * pulling a frame back inside it, the board factor that makes the window fit, and the frame
 * assumed when a Wayland compositor reports none.
 */
#include "window_placement.h"

#include <algorithm>

namespace panoly {

QPoint windowPosition(const QRect& available, const QSize& frame) {
    // Spare room clamps at 0, so an oversized frame starts at the area's top-left; e.g. an area
    // 1920 wide at x 0 with a frame 800 wide gives x = 560.
    const int spareWidth = std::max(0, available.width() - frame.width());
    const int spareHeight = std::max(0, available.height() - frame.height());
    return available.topLeft() + QPoint(spareWidth / 2, spareHeight / 2);
}

QPoint positionInside(const QRect& available, const QRect& frame) {
    // QRect's right() and bottom() are inclusive, hence the +1; max is taken last so the top and
    // left edges win when the frame is larger than the area.
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

double boardFactorToFit(const QRect& available, const QMargins& around, int board) {
    const int width = available.width() - around.left() - around.right();
    const int height = available.height() - around.top() - around.bottom();
    // Whole screen pixels: the board's side rounds down, so it never runs
    // past the area by a rounding.
    const int side = std::min(width, height);
    // E.g. 700 usable pixels for a board of 800 gives 0.875; a margin larger than the area gives 0
    // rather than a negative factor.
    return side >= board ? 1.0 : std::max(0, side) / static_cast<double>(board);
}

QMargins frameToFit(const QMargins& reported, const QString& platform) {
    // A frame that was reported, or any platform other than Wayland, is used as it is.
    if (!reported.isNull() || !platform.startsWith(QLatin1String("wayland"))) return reported;
    return {2, kUnseenTitleBar, 2, kUnseenTitleBar};
}

}  // namespace panoly
