// BoardWidget: paints the board picture behind the board's controls, and the
// keys' numbers of the offered pieces over them.
#include "board_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "geometry.h"

namespace panoly {

namespace {

// The keys' numbers are drawn in the board's pixels, the painter scaled to
// the board's size on the screen. A number sits on its piece's body, under
// the head with its shape: in the yard the pieces of the lower row cover
// the feet of those above, and the number stays clear of them.
// On a whole pixel, so that at a ratio of 1 the disc's edge is one sharp
// pixel wide.
constexpr QPointF kNumberCentre{12.0, 24.0};
constexpr double kNumberRadius = 7.0;

QRectF numberArea(const OfferMark& mark) {
    const QPointF centre = QPointF(mark.piece) + kNumberCentre;
    return {centre - QPointF(kNumberRadius, kNumberRadius), QSizeF(2 * kNumberRadius, 2 * kNumberRadius)};
}
// The number with its outline's pen and antialiasing.
QRectF numberPaintArea(const OfferMark& mark) { return numberArea(mark).adjusted(-1, -1, 1, 1); }

// Black on a white disc with a thin black edge: on a dark square the disc
// stands out, on a light one its edge.
void paintNumber(QPainter& p, const OfferMark& mark) {
    const QRectF box = numberArea(mark);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont font = p.font();
    font.setPixelSize(11);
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
            if (m.key != 0 && event->rect().intersects(scale_.covering(numberPaintArea(m)))) paintNumber(painter, m);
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
    return mark.key != 0 ? scale_.covering(numberPaintArea(mark)) : QRect();
}

void BoardWidget::setOfferMarks(std::vector<OfferMark> marks) {
    if (marks == marks_) return;
    const auto repaint = [this] {
        for (const OfferMark& m : marks_)
            if (m.key != 0) numbers_->update(markArea(m));
    };
    repaint();
    marks_ = std::move(marks);
    numbers_->setVisible(std::any_of(marks_.begin(), marks_.end(), [](const OfferMark& m) { return m.key != 0; }));
    repaint();
}

void BoardWidget::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, board_.pixmap()); }

}  // namespace panoly
