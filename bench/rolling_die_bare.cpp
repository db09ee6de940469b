// The rolling-die benchmark's baseline: a bare Qt window of the game's size
// with the game's menu bar and a die-sized area at the die's place, repainted
// with the next of six face pictures on a precise 100 ms timer, as the game's
// die rolls. What the game costs beyond this is its own.
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>

#include "bare_game_window.h"
#include "rolling_die_ready.h"

namespace {

constexpr int kDieSize = 50;
constexpr QPoint kDiePlace{258, 258};  // as the game places its die

std::array<QPixmap, 6> drawFaces() {
    std::array<QPixmap, 6> faces;
    for (int f = 0; f < 6; ++f) {
        QPixmap face(kDieSize, kDieSize);
        face.fill(Qt::white);
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        for (int pip = 0; pip <= f; ++pip)
            p.drawEllipse(QPoint(8 + (pip % 3) * 17, 12 + (pip / 3) * 24), 5, 5);
        faces[static_cast<std::size_t>(f)] = face;
    }
    return faces;
}

class Die : public QWidget {
public:
    explicit Die(QWidget* parent) : QWidget(parent), faces_(drawFaces()) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(kDieSize, kDieSize);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            face_ = (face_ + 1) % 6;
            update();
        });
        timer_.start(100);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawPixmap(0, 0, faces_[static_cast<std::size_t>(face_)]);
    }

private:
    std::array<QPixmap, 6> faces_;
    QTimer timer_;
    int face_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* die = new Die(panoly::bench::makeBareGameWindow(window));
    die->move(kDiePlace);
    window.show();
    panoly::bench::reportWhenShown(window, *die, die->rect().center(), panoly::bench::warpPointerAsked(argc, argv));
    return app.exec();
}
