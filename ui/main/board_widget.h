// The main window's client area: the board picture as background, unscaled
// at the origin. Everything else on the board is a child control; while an
// opaque one (the intro) covers the whole board, Qt sends this widget no
// paint and the board picture is not decoded.
#pragma once

#include <QWidget>

#include "picture_cache.h"

namespace panoly {

class BoardWidget : public QWidget {
public:
    BoardWidget(PictureRef board, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureRef board_;
};

}  // namespace panoly
