// Panoly: starts the main window, its timers on precise Qt timers. The
// program takes nothing from its command line or environment beyond what Qt
// itself reads.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "frm_panoly.h"
#include "qt_timer_driver.h"

namespace {

// Qt ends the program with a fatal message, and a core dump, when it finds no
// display or cannot load its platform plugin. Panoly says in one line what it
// needs and ends with status 1 instead. Messages while the application starts
// are the platform's (Wayland's come without a qt.qpa category) and are held
// back until it is clear they are not about that failure; all later ones go
// straight on to Qt's handler.
QtMessageHandler qtHandler = nullptr;
bool starting = true;

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString message;
};
std::vector<HeldMessage> held;

void forward(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (qtHandler) qtHandler(type, context, message);
}

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (starting && type != QtFatalMsg) {
        held.push_back({type, context.category, message});
        return;
    }
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        std::fputs("panoly: Panoly potřebuje grafické prostředí (X11 nebo Wayland). / "
                   "Panoly needs a graphical desktop (X11 or Wayland).\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    forward(type, context, message);
}

// Passes on what was held back while the application started.
void startedUp() {
    starting = false;
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        forward(m.type, context, m.message);
    }
    held.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    qtHandler = qInstallMessageHandler(onQtMessage);
    QApplication app(argc, argv);
    startedUp();
    // The desktop matches the window to the menu entry and its icon by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.panoly.Panoly"));
    panoly::QtTimerDriver timers;
    panoly::FrmPanoly window(timers);
    window.show();
    const int status = app.exec();
    // Qt 6.4's Wayland plugin can hang while it disconnects from the
    // compositor (its event thread waits for a read the main thread had
    // prepared). The game keeps nothing to save, so on Wayland it ends here.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    return status;
}
