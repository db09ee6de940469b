// Panoly: starts the main window. The program takes nothing from its command
// line or environment beyond what Qt itself reads.
#include <QApplication>

#include "frm_panoly.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    panoly::FrmPanoly window;
    window.show();
    return app.exec();
}
