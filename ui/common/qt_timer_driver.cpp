// QtTimerDriver: a precise QTimer behind each game timer.
#include "qt_timer_driver.h"

namespace panoly {

QtTimerDriver::~QtTimerDriver() {
    // The timers may outlive this driver; leave them without one.
    for (Timer* t : timers_)
        if (t) t->setDriver(nullptr);
}

void QtTimerDriver::attach(Timer& timer) {
    timer.driverSlot = static_cast<int>(qtimers_.size());
    auto q = std::make_unique<QTimer>();
    q->setTimerType(Qt::PreciseTimer);
    Timer* t = &timer;
    connect(q.get(), &QTimer::timeout, this, [t] { t->tick(); });
    qtimers_.push_back(std::move(q));
    timers_.push_back(t);
    timer.setDriver(this);
    if (timer.running()) timerStarted(timer);
}

void QtTimerDriver::timerStarted(Timer& timer) { qtimer(timer).start(timer.interval()); }

void QtTimerDriver::timerStopped(Timer& timer) { qtimer(timer).stop(); }

void QtTimerDriver::intervalChanged(Timer& timer) { qtimer(timer).start(timer.interval()); }

void QtTimerDriver::timerGone(Timer& timer) {
    qtimer(timer).stop();
    timers_[static_cast<std::size_t>(timer.driverSlot)] = nullptr;
}

}  // namespace panoly
