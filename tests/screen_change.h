// The screen under a window changes, as a new resolution, a panel that comes
// or goes, or a phone's small screen changes it: through Qt's platform
// layer, which takes the sizes in the screen's device pixels.
#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <qpa/qwindowsysteminterface.h>

#include "geometry.h"

namespace panoly::testing {

// `geometry` and `available` in the screen's logical pixels.
inline void changeScreen(QScreen* screen, const QRect& geometry, const QRect& available) {
    const qreal ratio = screen->devicePixelRatio();
    const auto native = [ratio](const QRect& r) {
        return QRect(QPoint(qRound(r.x() * ratio), qRound(r.y() * ratio)),
                     QSize(qRound(r.width() * ratio), qRound(r.height() * ratio)));
    };
    QWindowSystemInterface::handleScreenGeometryChange(screen, native(geometry), native(available));
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The screen at `size` from its top-left corner, all of it available.
inline void resizeScreen(QScreen* screen, const QRect& from, const QSize& size) {
    changeScreen(screen, QRect(from.topLeft(), size), QRect(from.topLeft(), size));
}

// The screen as high as holds `window`'s board at about `factor` of its own
// size below what the window has above the board (the menu bar), from the
// screen's size `from`.
inline void resizeScreenForBoard(QScreen* screen, const QRect& from, const QWidget& window, const QWidget& board,
                                 double factor) {
    const int above = window.height() - board.height();
    resizeScreen(screen, from, QSize(from.width(), static_cast<int>(std::ceil(kBoardSize * factor)) + above));
}

// Gives the screen back its size and available area when it goes, so the
// next test starts on the screen as it was.
class ScreenRestored {
public:
    explicit ScreenRestored(QScreen* screen)
        : screen_(screen), geometry_(screen->geometry()), available_(screen->availableGeometry()) {}
    ~ScreenRestored() { changeScreen(screen_, geometry_, available_); }
    ScreenRestored(const ScreenRestored&) = delete;
    ScreenRestored& operator=(const ScreenRestored&) = delete;

private:
    QScreen* screen_;
    QRect geometry_, available_;
};

// Sizes `window`'s screen in turn for its board at each of `factors`, as
// resizeScreenForBoard does, and runs `check(factor)` there, until a check
// fails fatally; the screen is given back as it was after.
template <typename Check>
void atBoardFactors(QWidget& window, const QWidget& board, std::initializer_list<double> factors, Check check) {
    QScreen* screen = window.screen();
    const ScreenRestored restored(screen);
    const QRect geometry = screen->geometry();
    for (const double factor : factors) {
        resizeScreenForBoard(screen, geometry, window, board, factor);
        check(factor);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace panoly::testing
