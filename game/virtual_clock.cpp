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
    entries_.push_back({&timer, kNever, 0});
    if (timer.running()) timerStarted(timer);
}

VirtualClock::Entry* VirtualClock::find(const Timer& timer) {
    for (Entry& e : entries_)
        if (e.timer == &timer) return &e;
    return nullptr;
}

const VirtualClock::Entry* VirtualClock::next() const {
    const Entry* best = nullptr;
    std::int64_t bestDue = kNever;
    for (const Entry& e : entries_)
        if (e.due < bestDue || (e.due == bestDue && best && e.order < best->order)) {
            best = &e;
            bestDue = e.due;
        }
    return best;
}

void VirtualClock::timerStarted(Timer& timer) {
    if (Entry* e = find(timer)) {
        e->due = now_ + timer.interval();
        e->order = ++schedules_;
    }
}

void VirtualClock::timerStopped(Timer& timer) {
    if (Entry* e = find(timer)) e->due = kNever;
}

void VirtualClock::intervalChanged(Timer& timer) { timerStarted(timer); }

void VirtualClock::timerGone(Timer& timer) {
    std::erase_if(entries_, [&timer](const Entry& e) { return e.timer == &timer; });
}

std::int64_t VirtualClock::nextDue() const {
    const Entry* e = next();
    return e ? e->due : -1;
}

std::int64_t VirtualClock::dueOf(const Timer& timer) const {
    for (const Entry& e : entries_)
        if (e.timer == &timer) return e.due == kNever ? -1 : e.due;
    return -1;
}

void VirtualClock::run(Entry& e) {
    Timer& timer = *e.timer;
    now_ = e.due;
    // Schedule the following tick before the handler runs, so that a handler
    // that stops, restarts or re-times its own timer has the last word. The
    // handler may attach or destroy timers: the entry is not used after it.
    e.due += timer.interval();
    e.order = ++schedules_;
    timer.tick();
}

bool VirtualClock::step() {
    Entry* e = next();
    if (!e) return false;
    run(*e);
    return true;
}

void VirtualClock::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (Entry* e = next(); e && e->due <= end; e = next()) run(*e);
    now_ = end;
}

}  // namespace panoly
