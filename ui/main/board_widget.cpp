// BoardWidget: paints the board picture behind the board's controls, and the
// marks of the offered pieces on it.
#include "board_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "geometry.h"

namespace panoly {

namespace {

// Marks are drawn in the board's pixels, the painter scaled to the board's
// size on the screen.
// A piece image stands over the middle of its square; the ring lies just
// outside the square's own circle.
constexpr QPointF kSquareCentre{kPieceWidth / 2.0, 20.0};
constexpr double kRingRadius = 21.0;
// The key's number sits by the piece's head, on the right.
constexpr QPointF kNumberCentre{kPieceWidth + 3.0, 7.0};
constexpr double kNumberRadius = 8.0;

// The square of `radius` around `centre`.
QRectF around(QPointF centre, double radius) {
    return {centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)};
}

void paintRing(QPainter& p, const OfferMark& mark) {
    const QPointF square = QPointF(mark.piece) + kSquareCentre;
    // Dark under light: the ring stands out on every square, yard and home
    // row, and to every eye, by its lightness alone.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20), 5.5));
    p.drawEllipse(square, kRingRadius, kRingRadius);
    p.setPen(QPen(QColor(255, 255, 255), 2.5));
    p.drawEllipse(square, kRingRadius, kRingRadius);
}

QRectF numberArea(const OfferMark& mark) { return around(QPointF(mark.piece) + kNumberCentre, kNumberRadius); }
// The number with its outline's pen and antialiasing.
QRectF numberPaintArea(const OfferMark& mark) { return numberArea(mark).adjusted(-2, -2, 2, 2); }
// The ring with its pens' width.
QRectF ringPaintArea(const OfferMark& mark) { return around(QPointF(mark.piece) + kSquareCentre, kRingRadius + 4); }

// A part of the board drawn at `scale`, in the widget's whole pixels.
QRect onScreen(const QRectF& area, const BoardScale& scale) {
    const double f = scale.factor();
    return QRectF(area.topLeft() * f, area.size() * f).toAlignedRect();
}

void paintNumber(QPainter& p, const OfferMark& mark) {
    const QRectF box = numberArea(mark);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(box);
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, QString::number(mark.key));
}

// The keys' numbers, over the pieces.
class NumbersLayer : public QWidget {
public:
    NumbersLayer(const std::vector<OfferMark>& marks, const BoardScale& scale, QWidget* board)
        : QWidget(board), marks_(marks), scale_(scale) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(board->rect());
        hide();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale_.factor(), scale_.factor());
        for (const OfferMark& m : marks_)
            if (m.key != 0 && event->rect().intersects(onScreen(numberPaintArea(m), scale_))) paintNumber(painter, m);
    }

private:
    const std::vector<OfferMark>& marks_;
    const BoardScale& scale_;
};

}  // namespace

BoardWidget::BoardWidget(PictureRef board, QWidget* parent) : QWidget(parent), board_(board) {
    setFixedSize(kBoardSize, kBoardSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    numbers_ = new NumbersLayer(marks_, scale_, this);
}

void BoardWidget::setScale(const BoardScale& scale) {
    if (scale == scale_) return;
    scale_ = scale;
    setFixedSize(scale_.size(kBoardSize, kBoardSize));
    numbers_->setGeometry(rect());
    update();
}

QRect BoardWidget::markArea(const OfferMark& mark) const {
    QRectF area = ringPaintArea(mark);
    if (mark.key != 0) area |= numberPaintArea(mark);
    return onScreen(area, scale_);
}

void BoardWidget::setOfferMarks(std::vector<OfferMark> marks) {
    if (marks == marks_) return;
    const auto repaint = [this] {
        for (const OfferMark& m : marks_) {
            update(markArea(m));
            if (m.key != 0) numbers_->update(markArea(m));
        }
    };
    repaint();
    marks_ = std::move(marks);
    numbers_->setVisible(std::any_of(marks_.begin(), marks_.end(), [](const OfferMark& m) { return m.key != 0; }));
    repaint();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, board_.pixmap());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale_.factor(), scale_.factor());
    for (const OfferMark& m : marks_)
        if (event->rect().intersects(markArea(m))) paintRing(painter, m);
}

}  // namespace panoly
