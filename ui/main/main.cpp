// Panoly: starts the main window, its timers on precise Qt timers. The
// program takes nothing from its command line or environment beyond what Qt
// itself reads.
#include <QApplication>

#include "frm_panoly.h"
#include "qt_timer_driver.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    panoly::QtTimerDriver timers;
    panoly::FrmPanoly window(timers);
    window.show();
    return app.exec();
}
