// How large the board shows. The board's layout, the rules' squares and the
// pictures are in the board's own pixels; on a screen whose available area
// cannot hold the window, everything on the board (pictures, labels, the
// panel's controls, their fonts and the places a click hits) shows smaller
// by one factor, so the whole board stays in sight and nothing moves
// relative to it. Where the window fits, the factor is 1 and every place is
// the board's own.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

#include "geometry.h"
#include "window_layout.h"

namespace panoly {

class BoardScale {
public:
    // Below this the board is too small to play on; a screen smaller still
    // shows part of the window, as it would at 1. A phone's screen at a
    // scale of 3 (360 x 720 device pixels) needs this small a board.
    static constexpr double kSmallest = 0.2;

    constexpr BoardScale() = default;
    explicit BoardScale(double factor) : factor_(factor < kSmallest ? kSmallest : factor > 1.0 ? 1.0 : factor) {}

    double factor() const { return factor_; }
    bool operator==(const BoardScale&) const = default;

    // A length of the board, on the screen. Places round each edge on its own,
    // so controls that meet on the board meet on the screen.
    int length(int boardPixels) const { return static_cast<int>(std::lround(boardPixels * factor_)); }
    QPoint point(int x, int y) const { return {length(x), length(y)}; }
    QPoint point(Point p) const { return point(p.x, p.y); }
    QRect rect(int x, int y, int w, int h) const {
        const QPoint topLeft = point(x, y);
        return {topLeft, QPoint(length(x + w), length(y + h)) - QPoint(1, 1)};
    }
    QRect rect(Rect r) const { return rect(r.x, r.y, r.w, r.h); }
    QSize size(int w, int h) const { return rect(0, 0, w, h).size(); }
    // The whole screen pixels that a part of the board drawn at this scale
    // covers, antialiasing included.
    QRect covering(const QRectF& area) const {
        return QRectF(area.topLeft() * factor_, area.size() * factor_).toAlignedRect();
    }
    // A font of the board at its size on the screen.
    QFont font(QFont f) const {
        if (factor_ != 1.0) f.setPointSizeF(f.pointSizeF() * factor_);
        return f;
    }

private:
    double factor_ = 1.0;
};

}  // namespace panoly
