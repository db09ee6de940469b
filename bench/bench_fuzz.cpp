// Random actions per second, headless and through the real window, and what
// a 10,000-character name costs the board: the name label's blink drawn with
// an ordinary name against the same with the long one, in the same run.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include "command_line.h"
#include "frm_panoly.h"
#include "fuzz/actions.h"
#include "fuzz/headless_target.h"
#include "virtual_clock.h"

namespace {

using namespace panoly;

void BM_HeadlessActions(benchmark::State& state) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const auto actions = fuzz::randomActions(seed, 2000);
        fuzz::HeadlessTarget target(seed++);
        for (const fuzz::Action& a : actions) {
            target.apply(a);
            benchmark::DoNotOptimize(target.broken());
        }
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_HeadlessActions)->Unit(benchmark::kMillisecond);

// The blink of a person's name on a running board, drawn each time: an
// ordinary name (arg 0) and the 10,000-character one (arg 1).
void BM_BlinkAndDraw(benchmark::State& state) {
    const std::string& name = state.range(0) ? fuzz::oddNames().back() : std::string("Eva");
    VirtualClock clock;
    MixedRandom random(1, [&clock] { return clock.now(); });
    FrmPanoly window(clock, &random);
    window.show();
    window.controls().mnuNovaHra->trigger();
    QLineEdit* box = window.controls().frmStartHry->txtJmenoHrace[1];
    box->selectAll();
    box->insert(QString::fromStdString(name));
    window.controls().frmStartHry->cmdStart->click();
    // Up to a person's offered pieces: the die stands still and waits for
    // the move, so only the blink changes the board.
    Hra& hra = window.hra();
    const auto offered = [&hra] {
        for (int k = 1; k <= kPieces; ++k)
            if (hra.personMayMove(k)) return true;
        return false;
    };
    while (!offered()) {
        clock.advance(kDieTickMs);
        hra.clickDie();
    }
    for (auto _ : state) {
        clock.advance(kBlinkMs);
        benchmark::DoNotOptimize(window.grab());
    }
    state.SetLabel(state.range(0) ? "10000-character name" : "ordinary name");
}
BENCHMARK(BM_BlinkAndDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (const auto status = panoly::cli::refuseLeftovers("bench_fuzz", argc, argv)) return *status;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
