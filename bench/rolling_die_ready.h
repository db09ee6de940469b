// Shared by the rolling-die benchmark's two windows: once the window is on
// the screen, prints one line to stdout
//   ready <x> <y>
// with the global position of the die's centre, where bench_rolling_die puts
// the mouse pointer. With --warp-pointer (no xdotool on the machine) the
// window puts the pointer there itself.
#pragma once

#include <QCursor>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstring>

namespace panoly::bench {

inline bool warpPointerAsked(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--warp-pointer") == 0) return true;
    return false;
}

// `dieCentre` is in the coordinates of `die`.
inline void reportWhenShown(QWidget& window, QWidget& die, QPoint dieCentre, bool warpPointer) {
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, &die, dieCentre, warpPointer, poll] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed()) return;
        poll->stop();
        poll->deleteLater();
        const QPoint global = die.mapToGlobal(dieCentre);
        if (warpPointer) QCursor::setPos(global);
        std::printf("ready %d %d\n", global.x(), global.y());
        std::fflush(stdout);
    });
    poll->start(10);
}

}  // namespace panoly::bench
