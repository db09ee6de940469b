// Panoly: starts the main window. The program takes nothing from its command
// line or environment beyond what Qt itself reads, and the start-up probe's
// switch used by the benchmarks (see first_frame_probe.h).
#include <QApplication>

#include "first_frame_probe.h"
#include "frm_panoly.h"
#include "qt_timer_driver.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    panoly::QtTimerDriver timers;
    panoly::FrmPanoly window(timers);
    panoly::watchFirstFrame(window);
    window.show();
    return app.exec();
}
