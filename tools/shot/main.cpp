// panoly-shot: draws the main window in a chosen state into a PNG, without a
// display, for looking at the layout and the pictures.
//   panoly-shot --out FILE [--state start|board|panel|midgame|offer|offerkeys|yard|yardkeys|podium] [--seed S]
//   start   as the program opens: the intro over the board
//   board   the board with the intro taken away (a view only a tool shows)
//   panel   the setup panel over the intro
//   midgame four computers, four virtual minutes into their game; the first
//           is named Eliška, so the board shows a name with diacritics
//   podium  the same four computers at the end of their game
//   offer   Eliška against three computers, her pieces on the ring marked
//           as offered
//   offerkeys  the same once a key has been used: the keys' numbers too
//   yard    Eliška's first 6: her whole yard marked as offered
//   yardkeys   the same with the keys' numbers
// Arguments are read strictly, as panoly-sim reads them: a bad one is named
// in one line on stderr and the exit status is 2.
#include <QApplication>
#include <QKeyEvent>
#include <QFile>
#include <QPixmap>
#include <QTemporaryFile>
#include <cstdio>
#include <optional>
#include <string>

#include "command_line.h"
#include "frm_panoly.h"
#include "virtual_clock.h"

namespace {

constexpr const char* kUsage =
    "usage: panoly-shot --out FILE [--state start|board|panel|midgame|offer|offerkeys|yard|yardkeys|podium] [--seed S]\n"
    "  --out FILE   the PNG to write\n"
    "  --state      what the window shows, start by default\n"
    "  --seed S     seed of the computers' game, 0 to 18446744073709551615, 1 by default\n";

// Four players, Eliška first; the other three are the computer, and so is
// Eliška unless she plays herself.
void startFour(panoly::Hra& hra, bool eliskaPlays) {
    hra.mnuNovaHra_Click();
    hra.clickPlayerCount(4);
    for (int p = eliskaPlays ? 2 : 1; p <= 4; ++p) hra.clickComputerBox(p);
    // After the boxes: ticking one names its player "PC".
    hra.typeName(1, "Eliška");
    hra.cmdStart_Click();
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> outArg, stateArg;
    std::optional<unsigned long long> seedArg;
    panoly::cli::CommandLine commandLine("panoly-shot", kUsage);
    commandLine.text("--out", "a file name", outArg);
    commandLine.choice("--state", {"start", "board", "panel", "midgame", "offer", "offerkeys", "yard", "yardkeys", "podium"}, stateArg);
    commandLine.number("--seed", 0, ~0ULL, seedArg);
    if (const auto status = commandLine.parse(argc, argv)) return *status;
    if (!outArg) return commandLine.refuse("--out is missing");
    const std::string out = *outArg, state = stateArg.value_or("start");
    const unsigned long long seed = seedArg.value_or(1);

    // Qt sees none of the arguments: they are all the tool's.
    // An offscreen screen that holds the whole window at any pixel ratio up
    // to 3, so the picture shows the board at its own size.
    QTemporaryFile screen;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screen.open()) {
        screen.write(R"({"screens": [{"name": "shot", "x": 0, "y": 0, "width": 3840, "height": 2400,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screen.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    panoly::VirtualClock clock;
    panoly::MixedRandom random(seed, [&clock] { return clock.now(); });
    panoly::FrmPanoly window(clock, &random);
    window.show();
    panoly::Hra& hra = window.hra();

    if (state == "board") {
        // The board under the intro, with the pieces in their yards: the
        // window's controls uncovered for the picture, the game untouched.
        const panoly::FrmPanolyControls& ui = window.controls();
        ui.picUvod->hide();
        for (int k = 1; k <= panoly::kPieces; ++k) ui.imgFig[k]->show();
        ui.imgKostka[0]->show();
        for (int p = 1; p <= panoly::kPlayers; ++p) ui.lblJmenoHrace[p]->show();
    } else if (state == "panel") {
        window.controls().mnuNovaHra->trigger();
    } else if (state == "offer" || state == "offerkeys" || state == "yard" || state == "yardkeys") {
        // Eliška against three computers, at the first throw that offers her pieces.
        const bool yard = state == "yard" || state == "yardkeys";
        startFour(hra, /*eliskaPlays=*/true);
        if (state == "offerkeys" || state == "yardkeys") {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
            QApplication::sendEvent(window.controls().boardWidget, &key);
        }
        for (int step = 0; step < 100'000 && !hra.gameOver(); ++step) {
            clock.advance(panoly::kDieTickMs);
            if (hra.personMayThrow()) hra.clickDie();
            int offered = 0;
            for (int k = 4; k >= 1; --k)
                if (hra.personMayMove(k)) offered = k;
            if (offered == 0) continue;
            // Past the offers out of the yard, to one with pieces on the ring.
            const bool allInTheYard =
                hra.state().Pozice[1] + hra.state().Pozice[2] + hra.state().Pozice[3] + hra.state().Pozice[4] == 0;
            if (yard || !allInTheYard || step >= 5000) break;
            hra.clickPiece(offered);
        }
    } else if (state == "midgame" || state == "podium") {
        startFour(hra, /*eliskaPlays=*/false);
        if (state == "midgame") {
            clock.advance(4 * 60'000);
        } else {
            while (!hra.gameOver() && clock.step()) {
            }
        }
    }
    QApplication::processEvents();
    if (!window.grab().save(QString::fromStdString(out))) {
        std::fprintf(stderr, "panoly-shot: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
