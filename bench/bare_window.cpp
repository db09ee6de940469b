// The start-up benchmark's baseline: a bare Qt window of the game's size
// with the game's menu bar and nothing else. Built with the same flags as
// the game and timed in the same run by the same probe (first_frame_probe.cpp).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Panoly 1.1"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Hra"));
    game->addAction(QStringLiteral("&Nová hra"));
    game->addAction(QStringLiteral("&Konec"));
    window.menuBar()->addAction(QStringLiteral("&Info"));
    auto* client = new QWidget;
    client->setFixedSize(565, 565);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
