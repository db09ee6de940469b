// VirtualClock: runs due timer ticks in time order on demand.
#include "virtual_clock.h"

#include <algorithm>

namespace panoly {

VirtualClock::~VirtualClock() {
    for (const Entry& e : entries_) bind(*e.timer, nullptr);
}

void VirtualClock::attach(Timer& timer) {
    if (find(timer)) return;
    bind(timer, this);
    entries_.push_back({&timer, 0, 0});
    if (timer.running()) timerStarted(timer);
}

VirtualClock::Entry* VirtualClock::find(const Timer& timer) {
    for (Entry& e : entries_)
        if (e.timer == &timer) return &e;
    return nullptr;
}

const VirtualClock::Entry* VirtualClock::next() const {
    const Entry* best = nullptr;
    for (const Entry& e : entries_) {
        if (!e.timer->running()) continue;
        if (!best || e.due < best->due || (e.due == best->due && e.order < best->order)) best = &e;
    }
    return best;
}

void VirtualClock::timerStarted(Timer& timer) {
    if (Entry* e = find(timer)) {
        e->due = now_ + timer.interval();
        e->order = ++schedules_;
    }
}

// A stopped timer is skipped by the search; starting it schedules it afresh.
void VirtualClock::timerStopped(Timer&) {}

void VirtualClock::intervalChanged(Timer& timer) { timerStarted(timer); }

void VirtualClock::timerGone(Timer& timer) {
    std::erase_if(entries_, [&timer](const Entry& e) { return e.timer == &timer; });
}

std::int64_t VirtualClock::nextDue() const {
    const Entry* e = next();
    return e ? e->due : -1;
}

bool VirtualClock::step() {
    Entry* e = next();
    if (!e) return false;
    Timer& timer = *e->timer;
    now_ = e->due;
    // Schedule the following tick before the handler runs, so that a handler
    // that stops, restarts or re-times its own timer has the last word. The
    // handler may attach or destroy timers: the entry is not used after it.
    e->due += timer.interval();
    e->order = ++schedules_;
    timer.tick();
    return true;
}

void VirtualClock::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (;;) {
        const Entry* e = next();
        if (!e || e->due > end) break;
        step();
    }
    now_ = end;
}

}  // namespace panoly
