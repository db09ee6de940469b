// BoardWidget: paints the board picture behind the board's controls.
#include "board_widget.h"

#include <QPainter>

#include "geometry.h"

namespace panoly {

BoardWidget::BoardWidget(Source board, std::function<bool()> covered, QWidget* parent)
    : QWidget(parent), board_(std::move(board)), covered_(std::move(covered)) {
    setFixedSize(kBoardSize, kBoardSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardWidget::paintEvent(QPaintEvent*) {
    if (covered_()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, board_());
}

}  // namespace panoly
