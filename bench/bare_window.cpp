// The start-up benchmark's baseline: a bare Qt window of the game's size
// with the game's menu bar and nothing else. Built with the same flags as
// the game and timed in the same run by the same probe (first_frame_probe.cpp).
#include <QApplication>
#include <QMainWindow>

#include "bare_game_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    panoly::bench::makeBareGameWindow(window);
    window.show();
    return app.exec();
}
