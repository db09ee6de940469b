// The Info window's animation: how long the real thing takes against its
// nominal timeline (ticks counted, not time, so slow timers stretch it), how
// much CPU it burns, and what one tick of each phase costs to compute and draw.
//
// Run on the offscreen platform or under Xvfb, e.g.
//   QT_QPA_PLATFORM=offscreen ./bench_info_animation
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <ctime>
#include <map>
#include <string>

#include "command_line.h"
#include "frm_borvan.h"
#include "qt_timer_driver.h"
#include "virtual_clock.h"

using panoly::info::FrmBorvan;
using panoly::info::lengthMs;
using panoly::info::Control;
using panoly::info::Phase;
using panoly::info::phase;

namespace {

// The nominal timeline, ms from load, from the animation's table of phases.
struct Timeline {
    int glide = lengthMs(Phase::Glide);
    int window = glide + lengthMs(Phase::IconSelected) + lengthMs(Phase::ToolWindow);
    int pan = window + lengthMs(Phase::Pan);
    int growth = pan + lengthMs(Phase::Growth);
    int typing = window + lengthMs(Phase::Typing);
    int final = growth + lengthMs(Phase::Final);
};
constexpr Timeline nominal;

constexpr int ticksOfAShowing() {
    int n = 0;
    for (const auto& p : panoly::info::kPhases) n += p.ticks;
    return n;
}

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Notes the moment each phase ends, from what the window's widgets go
// through: the arrow's last move, the tool window's last, the last font
// change, the last character typed, and the tool window's second hiding (the
// last final tick).
class PhaseEnds final : public QObject {
public:
    PhaseEnds(FrmBorvan* w, QEventLoop* loop) : w_(w), loop_(loop) {
        elapsed_.start();
        w->control(Control::imgKurzor0)->installEventFilter(this);
        w->control(Control::imgOkno)->installEventFilter(this);
        w->txtText()->installEventFilter(this);
        connect(w->txtText()->document(), &QTextDocument::contentsChange, this,
                [this] {
                    if (w_->animation().PocetZnaku == phase(Phase::Typing).ticks && !times.count("typing"))
                        note("typing");
                });
    }
    std::map<std::string, double> times;  // ms from load

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_->control(Control::imgKurzor0) && e->type() == QEvent::Move &&
            ++arrowMoves_ == phase(Phase::Glide).ticks)
            note("glide");
        if (o == w_->control(Control::imgOkno)) {
            if (e->type() == QEvent::Move && ++toolWindowMoves_ == phase(Phase::Pan).ticks) note("pan");
            if (e->type() == QEvent::Show && ++toolWindowShows_ == 1) note("window");
            if (e->type() == QEvent::Hide && ++toolWindowHides_ == 2) {
                note("final");
                loop_->quit();
            }
        }
        if (o == w_->txtText() && e->type() == QEvent::FontChange && ++fontChanges_ == phase(Phase::Growth).ticks)
            note("growth");
        return false;
    }

private:
    void note(const char* phaseName) { times[phaseName] = static_cast<double>(elapsed_.nsecsElapsed()) * 1e-6; }

    FrmBorvan* w_;
    QEventLoop* loop_;
    QElapsedTimer elapsed_;
    int arrowMoves_ = 0, toolWindowMoves_ = 0, toolWindowShows_ = 0, toolWindowHides_ = 0, fontChanges_ = 0;
};

// Nominal end of each phase, ms from load.
const std::map<std::string, double> nominalEnds = {
    {"glide", nominal.glide},   {"window", nominal.window}, {"pan", nominal.pan},
    {"growth", nominal.growth}, {"typing", nominal.typing}, {"final", nominal.final},
};

// The real animation on precise Qt timers, from load to the last tick.
void BM_InfoRealRun(benchmark::State& state) {
    std::map<std::string, double> sums;
    double cpu = 0;
    for (auto _ : state) {
        QEventLoop loop;
        panoly::QtTimerDriver timers;
        auto* w = new FrmBorvan(timers);
        w->show();
        PhaseEnds p(w, &loop);
        const double cpu0 = cpuSeconds();
        w->Form_Load();
        loop.exec();
        cpu += cpuSeconds() - cpu0;
        state.SetIterationTime(p.times["final"] * 1e-3);
        for (const auto& [k, v] : p.times) sums[k] += v;
        delete w;
    }
    const double n = static_cast<double>(state.iterations());
    for (const auto& [k, nom] : nominalEnds) {
        state.counters[k + "_ms"] = sums[k] / n;
        state.counters[k + "_vs_nominal_%"] = (sums[k] / n / nom - 1.0) * 100.0;
    }
    const double ms = sums["final"] / n;
    state.counters["cpu_ms"] = cpu / n * 1e3;
    state.counters["cpu_%"] = cpu / n * 1e3 / ms * 100.0;
    state.counters["cpu_per_tick_us"] = cpu / n * 1e6 / ticksOfAShowing();
}
BENCHMARK(BM_InfoRealRun)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// One phase on the virtual clock, each tick followed by a synchronous repaint
// of the window: the work a tick costs without any waiting.
void BM_InfoTik(benchmark::State& state) {
    const std::int64_t fromMs = state.range(0), toMs = state.range(1);
    std::int64_t ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        panoly::VirtualClock c;
        auto* w = new FrmBorvan(c);
        w->show();
        w->Form_Load();
        QCoreApplication::processEvents();  // let the window be exposed
        c.advance(fromMs);
        w->repaint();
        state.ResumeTiming();
        while (c.nextDue() >= 0 && c.nextDue() <= toMs) {
            c.step();
            w->repaint();
            ++ticks;
        }
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
    state.counters["per_tick"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InfoTik)
    ->ArgNames({"from_ms", "to_ms"})
    ->Args({0, nominal.glide})
    ->Args({nominal.window, nominal.pan})  // with typing
    ->Args({nominal.pan, nominal.growth})  // with typing
    ->Args({nominal.growth, nominal.final})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (const auto status = panoly::cli::refuseLeftovers("bench_info_animation", argc, argv)) return *status;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
