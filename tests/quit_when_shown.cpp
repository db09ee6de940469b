// Linked into a copy of the program for its tests: once the event loop runs,
// ends the program with 0 if the main window is shown, 3 if not.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

void quitWhenShown() {
    QTimer::singleShot(0, qApp, [] {
        bool shown = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown = shown || (w->inherits("panoly::FrmPanoly") && w->isVisible());
        QCoreApplication::exit(shown ? 0 : 3);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(quitWhenShown)
