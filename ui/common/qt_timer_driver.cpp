// QtTimerDriver: a precise QTimer behind each game timer.
#include "qt_timer_driver.h"

namespace panoly {

QtTimerDriver::~QtTimerDriver() {
    // The timers may outlive this driver; leave them without one.
    for (auto& [timer, qtimer] : qtimers_) letGo(timer);
}

void QtTimerDriver::adopt(TimerHandle timer) {
    if (qtimers_.count(timer)) return;
    auto q = std::make_unique<QTimer>();
    q->setTimerType(Qt::PreciseTimer);
    connect(q.get(), &QTimer::timeout, this, [timer] { timer.deliverTick(); });
    qtimers_.emplace(timer, std::move(q));
    if (timer.armed()) timerStarted(timer);
}

void QtTimerDriver::timerStarted(TimerHandle timer) { qtimers_.at(timer)->start(timer.interval()); }

void QtTimerDriver::timerStopped(TimerHandle timer) { qtimers_.at(timer)->stop(); }

void QtTimerDriver::intervalChanged(TimerHandle timer) { qtimers_.at(timer)->start(timer.interval()); }

void QtTimerDriver::timerGone(TimerHandle timer) {
    const auto it = qtimers_.find(timer);
    if (it == qtimers_.end()) return;
    // The timer may go inside its own tick: its QTimer goes once that is over.
    QTimer* q = it->second.release();
    qtimers_.erase(it);
    q->stop();
    q->disconnect();
    q->deleteLater();
}

}  // namespace panoly
