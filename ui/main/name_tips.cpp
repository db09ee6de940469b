// NameTips: the whole names behind the board's shortened ones.
#include "name_tips.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include "image_control.h"
#include "name_label.h"

namespace panoly {

NameTips::NameTips(QWidget* board, const std::array<NameLabel*, kPlayers + 1>& names, ImageControl* die,
                   const std::array<ImageControl*, kPieces + 1>& pieces, std::function<int()> playerOnTurn,
                   std::function<bool(int)> onBoard)
    : QObject(board),
      board_(board),
      names_(names),
      die_(die),
      pieces_(pieces),
      playerOnTurn_(std::move(playerOnTurn)),
      onBoard_(std::move(onBoard)) {
    board_->installEventFilter(this);
    die_->installEventFilter(this);
    for (int k = 1; k <= kPieces; ++k) pieces_[k]->installEventFilter(this);
}

bool NameTips::shortened(int player) const {
    const NameLabel* name = names_[player];
    return onBoard_(player) && name->shownText() != name->text();
}

int NameTips::shortenedNameAt(QPoint onBoard) const {
    for (int p = 1; p <= kPlayers; ++p)
        if (shortened(p) && names_[p]->geometry().contains(onBoard)) return p;
    return 0;
}

void NameTips::show(int player, QPoint globalPos) {
    const NameLabel* name = names_[player];
    // The label's tooltip is the whole name of a shortened one.
    QToolTip::showText(globalPos, name->toolTip(), board_, name->geometry());
}

bool NameTips::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_) {
        // The mouse resting on a name, also where a piece lies under it: the
        // piece has no tip of its own and Qt asks the board.
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            if (const int p = shortenedNameAt(help->pos())) {
                show(p, help->globalPos());
                return true;
            }
            // Off the name, onto a piece or the die: Qt asks again as soon
            // as the mouse moves on under a tip, and the name's tip goes.
            QToolTip::hideText();
        }
        // A tap or a click: shown as the finger or the button lifts, since
        // Qt takes every tip away as a button goes down or up. The release
        // ends here: passed on to the window, it would take the tip away.
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* release = static_cast<QMouseEvent*>(event);
            if (const int p = shortenedNameAt(release->position().toPoint())) {
                show(p, release->globalPosition().toPoint());
                return true;
            }
        }
        return false;
    }
    // The keyboard on the die or a piece: the name of its player, under it.
    // Qt takes every tip away as a key goes up, the Tab that came here
    // among them, so the tip comes back then; the release ends here, as
    // the window would take the tip away again.
    const bool keyUp = event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
                       static_cast<QWidget*>(watched)->hasFocus();
    if (event->type() == QEvent::FocusIn || keyUp) {
        int p = watched == die_ ? playerOnTurn_() : 0;
        for (int k = 1; k <= kPieces; ++k)
            if (watched == pieces_[k]) p = ownerOf(k);
        if (p >= 1 && p <= kPlayers && shortened(p)) {
            const NameLabel* name = names_[p];
            show(p, name->mapToGlobal(QPoint(0, name->height())));
            return keyUp;
        }
    } else if (event->type() == QEvent::FocusOut) {
        QToolTip::hideText();
    }
    return false;
}

}  // namespace panoly
