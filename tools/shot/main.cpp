// panoly-shot: draws the main window in a chosen state into a PNG, without a
// display, for looking at the layout and the pictures.
//   panoly-shot --out FILE [--state start|board|panel|midgame|podium] [--seed S]
//   start   as the program opens: the intro over the board
//   board   the board with the intro taken away (a view only a tool shows)
//   panel   the setup panel over the intro
//   midgame four computers, two virtual minutes into their game
//   podium  four computers at the end of their game
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <string>

#include "frm_panoly.h"
#include "virtual_clock.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::string out, state = "start";
    unsigned long long seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--out") out = argv[i + 1];
        else if (arg == "--state") state = argv[i + 1];
        else if (arg == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: panoly-shot --out FILE [--state start|board|panel|midgame|podium] [--seed S]\n");
        return 2;
    }

    panoly::VirtualClock clock;
    panoly::MixedRandom random(seed, [&clock] { return clock.now(); });
    panoly::FrmPanoly window(clock, &random);
    window.show();
    panoly::Hra& hra = window.hra();

    if (state == "board") {
        hra.board.showIntro(false);
    } else if (state == "panel") {
        window.mnuNovaHra->trigger();
    } else if (state == "midgame" || state == "podium") {
        hra.mnuNovaHra_Click();
        hra.clickPlayerCount(4);
        hra.typeName(1, "Eliška");
        hra.clickComputerBox(2);
        hra.clickComputerBox(3);
        hra.clickComputerBox(4);
        hra.clickComputerBox(1);
        hra.cmdStart_Click();
        if (state == "midgame") {
            clock.advance(240'000);
        } else {
            while (!hra.gameOver() && clock.step()) {
            }
        }
    } else if (state != "start") {
        std::fprintf(stderr, "panoly-shot: unknown state %s\n", state.c_str());
        return 2;
    }
    QApplication::processEvents();
    if (!window.grab().save(QString::fromStdString(out))) {
        std::fprintf(stderr, "panoly-shot: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
