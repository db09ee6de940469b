// BoardWidget: paints the board picture behind the board's controls.
#include "board_widget.h"

#include <QPainter>

#include "geometry.h"

namespace panoly {

BoardWidget::BoardWidget(PictureRef board, QWidget* parent) : QWidget(parent), board_(board) {
    setFixedSize(kBoardSize, kBoardSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, board_.pixmap());
}

}  // namespace panoly
