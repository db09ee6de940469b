// The main window's client area: the board picture as background at the
// origin, and, over the pieces, the keys' numbers of the offered pieces (the
// pieces carry their own mark, see marked_piece.h). Everything else on the
// board is a child control; while an opaque
// one (the intro) covers the whole board, Qt sends this widget no paint and
// the board picture is not decoded.
#pragma once

#include <QWidget>
#include <vector>

#include "board_scale.h"
#include "picture_cache.h"

namespace panoly {

// A piece a person may move now and, for a player who uses the keyboard, the
// number of its key, shown on the piece.
struct OfferMark {
    QPoint piece;  // the piece image's top-left, in the board's pixels
    int key = 0;   // 1..4, or 0 for no number
    bool operator==(const OfferMark&) const = default;
};

class BoardWidget : public QWidget {
public:
    BoardWidget(PictureRef board, QWidget* parent);

    // The board's size and its marks at `scale`.
    void setScale(const BoardScale& scale);

    // Repaints only where a number comes or goes, and nothing when the marks
    // stay as they are.
    void setOfferMarks(std::vector<OfferMark> marks);
    const std::vector<OfferMark>& offerMarks() const { return marks_; }
    // Where a mark's number is drawn on the widget; empty for no number.
    QRect markArea(const OfferMark& mark) const;
    // The layer the keys' numbers are drawn on, which the window stacks right
    // above the pieces. Hidden while no number shows; the mouse goes
    // through it.
    QWidget* numbersLayer() const { return numbers_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureRef board_;
    BoardScale scale_;
    std::vector<OfferMark> marks_;
    QWidget* numbers_ = nullptr;
};

}  // namespace panoly
