// ImageControl: a picture that can be clicked while enabled.
#include "image_control.h"

#include <QMouseEvent>

namespace panoly {

ImageControl::ImageControl(int index, QSize size, QWidget* parent) : PictureWidget(parent), index_(index) {
    setFixedSize(size);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && isEnabled()) emit clicked(index_);
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace panoly
