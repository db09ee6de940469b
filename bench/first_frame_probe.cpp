// Start-up probe, linked only into the start-up benchmark's executables (the
// game's own main and the bare window): reports when the first frame has been
// painted, and the peak memory so far, then ends the process at once. It
// prints one line to stdout:
//   first-frame monotonic_ns=<CLOCK_MONOTONIC> vmhwm_kb=<kB>
// and bench_startup takes the time against its own clock read just before it
// started the process.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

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

// Waits for the first paint of any widget, then reports once that whole
// update (every child painted and the backing store flushed) is done.
class FirstFrameProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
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

    bool seen_ = false;
};

void installProbe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstFrameProbe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
