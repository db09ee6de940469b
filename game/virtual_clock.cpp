// VirtualClock: runs due timer ticks in time order on demand.
#include "virtual_clock.h"

namespace panoly {

void VirtualClock::attach(Timer& timer) {
    timer.driverSlot = static_cast<int>(entries_.size());
    entries_.push_back({&timer, 0, 0});
    timer.setDriver(this);
    if (timer.running()) timerStarted(timer);
}

void VirtualClock::timerStarted(Timer& timer) {
    Entry& e = entries_[static_cast<std::size_t>(timer.driverSlot)];
    e.due = now_ + timer.interval();
    e.order = ++starts_;
}

void VirtualClock::timerStopped(Timer&) {}

void VirtualClock::intervalChanged(Timer& timer) { timerStarted(timer); }

int VirtualClock::nextIndex() const {
    int best = -1;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const Entry& e = entries_[static_cast<std::size_t>(i)];
        if (!e.timer->running()) continue;
        if (best < 0) { best = i; continue; }
        const Entry& b = entries_[static_cast<std::size_t>(best)];
        if (e.due < b.due || (e.due == b.due && e.order < b.order)) best = i;
    }
    return best;
}

std::int64_t VirtualClock::nextDue() const {
    const int i = nextIndex();
    return i < 0 ? -1 : entries_[static_cast<std::size_t>(i)].due;
}

bool VirtualClock::anyRunning() const { return nextIndex() >= 0; }

bool VirtualClock::step() {
    const int i = nextIndex();
    if (i < 0) return false;
    Entry& e = entries_[static_cast<std::size_t>(i)];
    now_ = e.due;
    // Schedule the following tick before the handler runs, so that a handler
    // that stops, restarts or re-times its own timer has the last word.
    e.due += e.timer->interval();
    e.order = ++starts_;
    e.timer->tick();
    return true;
}

void VirtualClock::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (;;) {
        const std::int64_t due = nextDue();
        if (due < 0 || due > end) break;
        step();
    }
    now_ = end;
}

}  // namespace panoly
