// NameLabel: its text drawn once with its edge, shown as a picture.
#include "name_label.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace panoly {

namespace {

// Below this height in device pixels a name's letters are drawn with hard
// edges.
constexpr double kSmallLetterPixels = 14.0;

double luminance(const QColor& c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

NameLabel::NameLabel(QWidget* parent) : QLabel(parent) { setContentsMargins(kEdge, kEdge, kEdge, kEdge); }

// Past the rim's one blended pixel (more where a device pixel is smaller),
// and one pixel more, so the pixel looked at is the edge's own and not its
// blend with the board.
double NameLabel::thinnestEdge(double ratio) { return (2.0 + std::floor(ratio)) / ratio; }

void NameLabel::setScale(double factor) {
    // The board at its own size keeps its own edge.
    const double edge = factor >= 1.0 ? kEdge : std::max(kEdge * factor, thinnestEdge(devicePixelRatioF()));
    if (edge_ == edge) return;
    edge_ = edge;
    const int margin = static_cast<int>(std::ceil(edge_));
    setContentsMargins(margin, margin, margin, margin);
    drawn_ = QPixmap();
}

double NameLabel::contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor NameLabel::edgeFor(const QColor& text) {
    return contrast(text, Qt::black) >= contrast(text, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

void NameLabel::setTextWidthLimit(int pixels) {
    if (limit_ == pixels) return;
    limit_ = pixels;
    shownKnown_ = false;
    fitText();
}

QString NameLabel::shownText() const {
    if (!shownKnown_ || shownFor_ != text()) {
        shown_ = limit_ <= 0 ? text() : fontMetrics().elidedText(text(), Qt::ElideRight, limit_);
        shownFor_ = text();
        shownKnown_ = true;
    }
    return shown_;
}

void NameLabel::fitText() {
    const QString shown = shownText();
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip) setToolTip(tip);
    adjustSize();
}

// A name that shows whole is as large as a plain label makes it; a
// shortened one as its shortened text.
QSize NameLabel::sizeHint() const {
    const QString shown = shownText();
    QSize hint = QLabel::sizeHint();
    if (shown != text()) {
        const QMargins m = contentsMargins();
        hint.setWidth(m.left() + fontMetrics().horizontalAdvance(shown) + m.right());
    }
    return hint;
}

void NameLabel::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QString shown = shownText();
    if (drawn_.isNull() || drawnText_ != shown || drawn_.deviceIndependentSize() != QSizeF(size()) ||
        drawn_.devicePixelRatio() != ratio) {
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::transparent);
        QPainter painter(&drawn_);
        painter.setRenderHint(QPainter::Antialiasing);
        // One line, on the left, centred in height, as a plain label sets it.
        const QRect area = contentsRect();
        const QFontMetrics metrics(font());
        const qreal baseline = area.top() + (area.height() - metrics.height()) / 2.0 + metrics.ascent();
        QPainterPath letters;
        letters.addText(QPointF(area.left(), baseline), font(), shown);
        const QColor colour = palette().color(QPalette::WindowText);
        painter.strokePath(letters, QPen(edgeFor(colour), 2.0 * edge_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Letters under fourteen device pixels high are filled with hard
        // edges: a soft rim on so thin a stroke is a blend of the letter and
        // its edge that neither reads against.
        painter.setRenderHint(QPainter::Antialiasing, QFontMetricsF(font()).height() * ratio >= kSmallLetterPixels);
        painter.fillPath(letters, colour);
        drawnText_ = shown;
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}

void NameLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        shownKnown_ = false;
        drawn_ = QPixmap();
        break;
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
