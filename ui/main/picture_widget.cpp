// PictureWidget: one picture, repainted only when it really changes.
#include "picture_widget.h"

#include <QPainter>

namespace panoly {

void PictureWidget::setPicture(const QPixmap& picture) {
    if (picture_.cacheKey() == picture.cacheKey()) return;
    picture_ = picture;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBackground(painter);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace panoly
