// Panoly: starts the main window. The program takes nothing from its command
// line or environment beyond what Qt itself reads, and the start-up probe's
// switch used by the benchmarks (see first_frame_probe.h).
#include <QApplication>

#include "first_frame_probe.h"
#include "frm_panoly.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The desktop matches the window to the menu entry and its icon by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.panoly.Panoly"));
    panoly::FrmPanoly window;
    panoly::watchFirstFrame(window);
    window.show();
    return app.exec();
}
