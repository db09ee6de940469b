// BoardPointer: the hand over what a person may click.
#include "board_pointer.h"

#include <QCursor>
#include <QEvent>
#include <QWidget>

#include "hra.h"
#include "image_control.h"

namespace panoly {

// Parented to the board, so it goes with it.
BoardPointer::BoardPointer(const Hra& hra, QWidget* board, ImageControl* die,
                           const std::array<ImageControl*, kPieces + 1>& pieces)
    : QObject(board), hra_(hra), board_(board), die_(die), pieces_(pieces) {
    die_->installEventFilter(this);
    // Only the die and the pieces are filtered, so refresh runs as the mouse crosses their edges.
    for (int k = 1; k <= kPieces; ++k) pieces_[k]->installEventFilter(this);
}

void BoardPointer::refresh() {
    bool live = false;
    // Outside the board the pointer falls back to the arrow.
    const QPoint at = board_->mapFromGlobal(QCursor::pos());
    if (board_->rect().contains(at)) {
        // Name labels let the mouse through, so childAt passes over them too.
        const QWidget* under = board_->childAt(at);
        if (under == die_) live = hra_.personMayThrow();
        for (int k = 1; k <= kPieces && !live; ++k)
            if (under == pieces_[k]) live = hra_.personMayMove(k);
    }
    const Qt::CursorShape shape = live ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // The cursor is set only when its shape changes.
    if (board_->cursor().shape() != shape) board_->setCursor(shape);
}

bool BoardPointer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) refresh();
    // Events are passed on, never consumed.
    return QObject::eventFilter(watched, event);
}

}  // namespace panoly
