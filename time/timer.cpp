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

void TimerDriver::bind(Timer& timer, TimerDriver* driver) {
    if (driver && timer.driver_ && timer.driver_ != driver) timer.driver_->timerGone(timer);
    timer.driver_ = driver;
}

Timer::~Timer() {
    if (driver_) driver_->timerGone(*this);
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    if (driver_) driver_->timerStarted(*this);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    if (driver_) driver_->timerStopped(*this);
}

void Timer::setInterval(int ms) {
    if (checkedInterval(ms) == interval_) return;
    interval_ = ms;
    if (running_ && driver_) driver_->intervalChanged(*this);
}

}  // namespace panoly
