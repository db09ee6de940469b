// What the benchmarks' baselines share with the game's main window: its
// title and menu bar over an empty board-sized client area.
#pragma once

#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

namespace panoly::bench {

inline constexpr int kBoardSize = 565;

// Gives `window` the game's title and menu and an empty client area of the
// board's size, which it returns.
inline QWidget* makeBareGameWindow(QMainWindow& window) {
    window.setWindowTitle(QStringLiteral("Panoly 1.1"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Hra"));
    game->addAction(QStringLiteral("&Nová hra"));
    game->addAction(QStringLiteral("&Konec"));
    window.menuBar()->addAction(QStringLiteral("&Info"));
    auto* client = new QWidget;
    client->setFixedSize(kBoardSize, kBoardSize);
    window.setCentralWidget(client);
    return client;
}

}  // namespace panoly::bench
