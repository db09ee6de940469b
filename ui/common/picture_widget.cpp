// PictureWidget: one picture, repainted only when it really changes.
#include "picture_widget.h"

#include <QPainter>

namespace panoly {

void PictureWidget::setPicture(const QPixmap& picture) {
    // With no reference set, a pixmap with the same cacheKey as the one held changes nothing and
    // does not repaint.
    if (ref_ == PictureRef() && own_.cacheKey() == picture.cacheKey()) return;
    ref_ = PictureRef();
    own_ = picture;
    update();
}

void PictureWidget::setPicture(const PictureRef& picture) {
    // An equal reference while no own pixels are held changes nothing; otherwise the own pixels
    // are dropped so picture() reads the reference.
    if (ref_ == picture && own_.isNull()) return;
    ref_ = picture;
    own_ = QPixmap();
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBackground(painter);
    painter.drawPixmap(0, 0, picture());
}

}  // namespace panoly
