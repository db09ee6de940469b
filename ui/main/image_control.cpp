// ImageControl: a picture that can be clicked while enabled.
#include "image_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace panoly {

ImageControl::ImageControl(int index, QSize size, QWidget* parent) : QWidget(parent), index_(index) {
    setFixedSize(size);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageControl::setPicture(const QPixmap& picture) {
    if (picture_.cacheKey() == picture.cacheKey()) return;
    picture_ = picture;
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    // A disabled image looks the same as an enabled one; it only takes no clicks.
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && isEnabled()) emit clicked(index_);
}

}  // namespace panoly
