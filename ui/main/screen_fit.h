// The main window on its screen: the board at the largest scale, up to its
// own size, at which the whole window fits the screen's available area with
// its frame and menu bar, and the window placed inside that area. It fits
// again when the window first shows and is framed, when it moves (to
// another screen too), and when its screen's size, work area or scale
// changes; a board laid out for one pixel ratio is laid out again on a
// screen of another.
#pragma once

#include <QMargins>
#include <QObject>
#include <functional>

#include "board_scale.h"

class QMainWindow;
class QScreen;

namespace panoly {

class ScreenFit : public QObject {
public:
    // `layOut` lays the board out at the scale given, for the window's
    // pixel ratio; it is called whenever either changes.
    ScreenFit(QMainWindow& window, std::function<void(const BoardScale&)> layOut);

    const BoardScale& scale() const { return scale_; }

    // Where the window goes when it fits its screen again: where it is
    // (the user put it there), inside the screen's available area with the
    // least move (the screen changed under it), or centred.
    enum class Placement { Kept, KeptInside, Centred };
    // The board at the largest scale that fits; a new scale or a new frame
    // lays the board out again and centres the window.
    void fit(Placement placement);

protected:
    // The window shows or moves.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Watches the size, available area and scale of `screen`, and no other.
    void watch(QScreen* screen);

    QMainWindow& window_;
    std::function<void(const BoardScale&)> layOut_;
    BoardScale scale_;
    qreal laidOutForRatio_ = 0;  // the device pixel ratio the board was laid out for
    QMargins frameWhenPlaced_;   // the window frame the window was last centred with
    bool screenWatched_ = false;
    QMetaObject::Connection screenGeometry_, screenArea_, screenDpi_;
};

}  // namespace panoly
