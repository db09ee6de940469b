// The Info window's animation: how long the real thing takes against its
// nominal timeline (ticks counted, not time, so slow timers stretch it), how
// much CPU it burns, and what one tick of each phase costs to compute and draw.
//
// Run on the offscreen platform or under Xvfb, e.g.
//   QT_QPA_PLATFORM=offscreen ./bench_info_animace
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

#include "frm_borvan.h"
#include "qt_timer_driver.h"
#include "virtual_clock.h"

using panoly::info::FrmBorvan;
using panoly::info::lengthMs;
using panoly::info::Ovladac;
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
    for (const auto& p : panoly::info::phases) n += p.ticks;
    return n;
}

double cpuSekundy() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Notes the moment each phase ends, from what the window's widgets go
// through: the arrow's last move, the tool window's last, the last font
// change, the last character typed, and the tool window's second hiding (the
// last final tick).
class Pozorovatel final : public QObject {
public:
    Pozorovatel(FrmBorvan* w, QEventLoop* loop) : w_(w), loop_(loop) {
        casovac_.start();
        w->ovladac(Ovladac::imgKurzor0)->installEventFilter(this);
        w->ovladac(Ovladac::imgOkno)->installEventFilter(this);
        w->txtText()->installEventFilter(this);
        connect(w->txtText()->document(), &QTextDocument::contentsChange, this,
                [this] {
                    if (w_->animace().PocetZnaku == phase(Phase::Typing).ticks && !casy.count("typing"))
                        zapis("typing");
                });
    }
    std::map<std::string, double> casy;  // ms from load

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_->ovladac(Ovladac::imgKurzor0) && e->type() == QEvent::Move &&
            ++posunyKurzoru_ == phase(Phase::Glide).ticks)
            zapis("glide");
        if (o == w_->ovladac(Ovladac::imgOkno)) {
            if (e->type() == QEvent::Move && ++posunyOkna_ == phase(Phase::Pan).ticks) zapis("pan");
            if (e->type() == QEvent::Show && ++ukazaniOkna_ == 1) zapis("window");
            if (e->type() == QEvent::Hide && ++skrytiOkna_ == 2) {
                zapis("final");
                loop_->quit();
            }
        }
        if (o == w_->txtText() && e->type() == QEvent::FontChange && ++zmenyPisma_ == phase(Phase::Growth).ticks)
            zapis("growth");
        return false;
    }

private:
    void zapis(const char* co) { casy[co] = static_cast<double>(casovac_.nsecsElapsed()) * 1e-6; }

    FrmBorvan* w_;
    QEventLoop* loop_;
    QElapsedTimer casovac_;
    int posunyKurzoru_ = 0, posunyOkna_ = 0, ukazaniOkna_ = 0, skrytiOkna_ = 0, zmenyPisma_ = 0;
};

// Nominal end of each phase, ms from load.
const std::map<std::string, double> nominalne = {
    {"glide", nominal.glide},   {"window", nominal.window}, {"pan", nominal.pan},
    {"growth", nominal.growth}, {"typing", nominal.typing}, {"final", nominal.final},
};

// The real animation on precise Qt timers, from load to the last tick.
void BM_InfoSkutecnyBeh(benchmark::State& state) {
    std::map<std::string, double> soucty;
    double cpu = 0;
    for (auto _ : state) {
        QEventLoop loop;
        panoly::QtTimerDriver timers;
        auto* w = new FrmBorvan(timers);
        w->show();
        Pozorovatel p(w, &loop);
        const double cpu0 = cpuSekundy();
        w->Form_Load();
        loop.exec();
        cpu += cpuSekundy() - cpu0;
        state.SetIterationTime(p.casy["final"] * 1e-3);
        for (const auto& [k, v] : p.casy) soucty[k] += v;
        delete w;
    }
    const double n = static_cast<double>(state.iterations());
    for (const auto& [k, nom] : nominalne) {
        state.counters[k + "_ms"] = soucty[k] / n;
        state.counters[k + "_vs_nominal_%"] = (soucty[k] / n / nom - 1.0) * 100.0;
    }
    const double ms = soucty["final"] / n;
    state.counters["cpu_ms"] = cpu / n * 1e3;
    state.counters["cpu_%"] = cpu / n * 1e3 / ms * 100.0;
    state.counters["cpu_per_tick_us"] = cpu / n * 1e6 / ticksOfAShowing();
}
BENCHMARK(BM_InfoSkutecnyBeh)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// One phase on the virtual clock, each tick followed by a synchronous repaint
// of the window: the work a tick costs without any waiting.
void BM_InfoTik(benchmark::State& state) {
    const std::int64_t od = state.range(0), doMs = state.range(1);
    std::int64_t tiky = 0;
    for (auto _ : state) {
        state.PauseTiming();
        panoly::VirtualClock c;
        auto* w = new FrmBorvan(c);
        w->show();
        w->Form_Load();
        QCoreApplication::processEvents();  // let the window be exposed
        c.advance(od);
        w->repaint();
        state.ResumeTiming();
        while (c.nextDue() >= 0 && c.nextDue() <= doMs) {
            c.step();
            w->repaint();
            ++tiky;
        }
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
    state.counters["per_tick"] =
        benchmark::Counter(static_cast<double>(tiky), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
