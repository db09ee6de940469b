// PictureBox: an opaque box showing one picture.
#include "picture_box.h"

#include <QPainter>

namespace panoly {

PictureBox::PictureBox(QRect geometry, QWidget* parent) : PictureWidget(parent) {
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintBackground(QPainter& painter) { painter.fillRect(rect(), palette().color(QPalette::Base)); }

}  // namespace panoly
