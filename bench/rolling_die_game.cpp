// The rolling-die benchmark's game: the program's main window on Qt's own
// timers, driven as a person would to a two-player game in which player 1, a
// person, is on turn and the die rolls, waiting for the throw. Runs until
// ended; bench_rolling_die measures its CPU time against
// rolling_die_bare.cpp.
#include <QApplication>
#include <cstdio>

#include "frm_panoly.h"
#include "qt_timer_driver.h"
#include "rolling_die_ready.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    panoly::QtTimerDriver timers;
    panoly::FrmPanoly window(timers);
    window.show();

    panoly::Hra& hra = window.hra();
    hra.mnuNovaHra_Click();
    hra.clickPlayerCount(2);
    hra.clickStarter(1);
    hra.cmdStart_Click();
    if (hra.panel().visible() || !window.hra().personMayThrow()) {
        std::fputs("rolling_die_game: the game did not start with a person's live die\n", stderr);
        return 1;
    }
    QWidget& die = *window.controls().imgKostka[0];
    panoly::bench::reportWhenShown(window, die, die.rect().center(), panoly::bench::warpPointerAsked(argc, argv));
    return app.exec();
}
