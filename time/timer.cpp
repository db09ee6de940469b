// Timer: interval and running flag; the driver is told about every change.
#include "timer.h"

#include <stdexcept>
#include <string>

namespace panoly {

namespace {
int checkedInterval(int ms) {
    if (ms < 1) throw std::invalid_argument("Timer: an interval must be at least 1 ms, not " + std::to_string(ms));
    return ms;
}
}  // namespace

Timer::Timer(int intervalMs) : interval_(checkedInterval(intervalMs)) {}

void TimerDriver::attach(Timer& timer) {
    // Another driver's timer is first taken from it through timerGone; the same driver is just
    // adopted again.
    if (timer.driver_ != this) {
        if (timer.driver_) timer.driver_->timerGone(timer.handle());
        timer.driver_ = this;
    }
    adopt(timer.handle());
}

void TimerDriver::letGo(TimerHandle timer) {
    // Cleared only while this driver holds it, so a driver the timer was taken from cannot detach
    // the new one.
    if (timer.timer_->driver_ == this) timer.timer_->driver_ = nullptr;
}

Timer::~Timer() {
    if (driver_) driver_->timerGone(handle());
}

void Timer::start() {
    // A second start tells the driver nothing, which keeps the running phase.
    if (running_) return;
    running_ = true;
    if (driver_) driver_->timerStarted(handle());
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    if (driver_) driver_->timerStopped(handle());
}

void Timer::setInterval(int ms) {
    if (checkedInterval(ms) == interval_) return;
    interval_ = ms;
    // A stopped timer's new interval is only stored; a driver reads it through the handle at the
    // next start.
    if (running_ && driver_) driver_->intervalChanged(handle());
}

}  // namespace panoly
