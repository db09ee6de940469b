// NameLabel: its text drawn once, shown as a picture.
#include "name_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace panoly {

void NameLabel::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawnText_ != text() || drawn_.deviceIndependentSize() != QSizeF(size()) ||
        drawn_.devicePixelRatio() != ratio) {
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::transparent);
        QPainter painter(&drawn_);
        painter.setFont(font());
        style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                              palette(), isEnabled(), text(), foregroundRole());
        drawnText_ = text();
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}

void NameLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        drawn_ = QPixmap();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

}  // namespace panoly
