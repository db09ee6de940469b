// Qt keeps the mouse and the keyboard away from a window behind a modal one,
// but a screen reader's actions (Press, Toggle) reach a control directly.
// Controls that act on them ask here first.
#pragma once

#include <QApplication>
#include <QWidget>

namespace panoly {

// A modal window other than w's own is open.
inline bool blockedByModal(const QWidget* w) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != w->window() && !modal->isAncestorOf(w);
}

}  // namespace panoly
