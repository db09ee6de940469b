// ScreenFit: the board's scale and the window's place on its screen.
#include "screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "window_placement.h"

namespace panoly {

ScreenFit::ScreenFit(QMainWindow& window, std::function<void(const BoardScale&)> layOut)
    : QObject(&window), window_(window), layOut_(std::move(layOut)) {
    window_.installEventFilter(this);
}

void ScreenFit::fit(Placement placement) {
    const QWindow* handle = window_.windowHandle();
    const QScreen* screen = handle ? handle->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Until the window manager frames the window its frame is unknown, and
    // taken as none (or, where a Wayland compositor draws it unseen, as a
    // usual title bar); once the frame comes, the window fits and opens
    // centred again, with it.
    const QMargins frame = frameToFit(handle ? handle->frameMargins() : QMargins(), QGuiApplication::platformName());
    if (frame != frameWhenPlaced_) placement = Placement::Centred;
    const QRect available = screen->availableGeometry();
    const BoardScale scale(boardFactorToFit(
        available, frame + QMargins(0, window_.menuBar()->sizeHint().height(), 0, 0), kBoardSize));
    // A new board factor, or the same board on a screen of another pixel
    // ratio, where the names take the letters and edges that read there.
    const bool newScale = scale != scale_;
    if (newScale || window_.devicePixelRatioF() != laidOutForRatio_) {
        scale_ = scale;
        laidOutForRatio_ = window_.devicePixelRatioF();
        layOut_(scale_);
    }
    if (newScale) placement = Placement::Centred;
    if (placement == Placement::Kept) return;
    window_.adjustSize();
    frameWhenPlaced_ = frame;
    const QRect at = window_.frameGeometry();
    const QPoint to = placement == Placement::Centred ? windowPosition(available, at.size()) : positionInside(available, at);
    if (to != at.topLeft()) window_.move(to);
}

void ScreenFit::watch(QScreen* screen) {
    for (QMetaObject::Connection* c : {&screenGeometry_, &screenArea_, &screenDpi_}) disconnect(*c);
    if (!screen) return;
    // A new resolution, a panel that comes or goes, a new scale: the window
    // fits the screen again and stays on it.
    const auto refit = [this] { fit(Placement::KeptInside); };
    screenGeometry_ = connect(screen, &QScreen::geometryChanged, this, refit);
    screenArea_ = connect(screen, &QScreen::availableGeometryChanged, this, refit);
    screenDpi_ = connect(screen, &QScreen::logicalDotsPerInchChanged, this, refit);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    if (event->type() == QEvent::Show && !screenWatched_ && window_.windowHandle()) {
        screenWatched_ = true;
        watch(window_.windowHandle()->screen());
        connect(window_.windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
            watch(screen);
            fit(Placement::Kept);
        });
    }
    // The window's frame and screen become known, or change.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move) fit(Placement::Kept);
    return false;
}

}  // namespace panoly
