// QtTimerDriver: a precise QTimer behind each game timer.
#include "qt_timer_driver.h"

namespace panoly {

QtTimerDriver::~QtTimerDriver() {
    // The timers may outlive this driver; leave them without one.
    for (auto& [timer, qtimer] : qtimers_) bind(*timer, nullptr);
}

void QtTimerDriver::attach(Timer& timer) {
    if (qtimers_.count(&timer)) return;
    bind(timer, this);
    auto q = std::make_unique<QTimer>();
    q->setTimerType(Qt::PreciseTimer);
    connect(q.get(), &QTimer::timeout, this, [t = &timer] { t->tick(); });
    qtimers_.emplace(&timer, std::move(q));
    if (timer.running()) timerStarted(timer);
}

void QtTimerDriver::timerStarted(Timer& timer) { qtimers_.at(&timer)->start(timer.interval()); }

void QtTimerDriver::timerStopped(Timer& timer) { qtimers_.at(&timer)->stop(); }

void QtTimerDriver::intervalChanged(Timer& timer) { qtimers_.at(&timer)->start(timer.interval()); }

void QtTimerDriver::timerGone(Timer& timer) {
    const auto it = qtimers_.find(&timer);
    if (it == qtimers_.end()) return;
    // The timer may go inside its own tick: its QTimer goes once that is over.
    QTimer* q = it->second.release();
    qtimers_.erase(it);
    q->stop();
    q->disconnect();
    q->deleteLater();
}

}  // namespace panoly
