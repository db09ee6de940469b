// First-frame probe: an application-wide event filter that waits for the
// first paint of any widget in the window, then reports once that whole
// update (every child painted and the backing store flushed) is done.
#include "first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace panoly {

namespace {

long long nanos(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

long peakResidentKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            seen_ = true;
            // Queued: runs once the update that sent this paint has finished.
            QMetaObject::invokeMethod(this, &FirstFrameProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report() {
        const long long now = nanos(CLOCK_MONOTONIC);
        std::printf("first-frame monotonic_ns=%lld vmhwm_kb=%ld\n", now, peakResidentKb());
        std::fflush(stdout);
        std::_Exit(0);  // the start-up is what is measured, not the tear-down
    }

    QWidget& window_;
    bool seen_ = false;
};

}  // namespace

void watchFirstFrame(QWidget& window) {
    if (qEnvironmentVariableIntValue("PANOLY_BENCH_FIRST_FRAME") != 1) return;
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(window));
}

}  // namespace panoly
