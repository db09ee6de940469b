// VirtualClock: runs due timer ticks in time order on demand.
#include "virtual_clock.h"

#include <algorithm>

namespace panoly {

VirtualClock::~VirtualClock() {
    for (const std::optional<TimerHandle>& t : timers_)
        if (t) letGo(*t);
}

void VirtualClock::adopt(TimerHandle timer) {
    if (slotOf(timer) >= 0) return;
    // A game's five timers fit without growing.
    if (timers_.empty()) {
        timers_.reserve(8);
        due_.reserve(8);
        order_.reserve(8);
    }
    timers_.push_back(timer);
    due_.push_back(kNever);
    order_.push_back(0);
    if (timer.armed()) timerStarted(timer);
}

int VirtualClock::slotOf(const Timer& timer) const {
    for (std::size_t i = 0; i < timers_.size(); ++i)
        if (timers_[i] && timers_[i]->of(timer)) return static_cast<int>(i);
    return -1;
}

int VirtualClock::slotOf(TimerHandle timer) const {
    for (std::size_t i = 0; i < timers_.size(); ++i)
        if (timers_[i] == timer) return static_cast<int>(i);
    return -1;
}

void VirtualClock::timerStarted(TimerHandle timer) {
    const int slot = slotOf(timer);
    if (slot < 0) return;
    cacheValid_ = false;
    const auto i = static_cast<std::size_t>(slot);
    due_[i] = now_ + timer.interval();
    order_[i] = ++starts_;
}

void VirtualClock::timerStopped(TimerHandle timer) {
    const int slot = slotOf(timer);
    if (slot < 0) return;
    cacheValid_ = false;
    due_[static_cast<std::size_t>(slot)] = kNever;
}

void VirtualClock::intervalChanged(TimerHandle timer) { timerStarted(timer); }

// The slot stays, empty and due never: the other slots keep their places.
void VirtualClock::timerGone(TimerHandle timer) {
    const int slot = slotOf(timer);
    if (slot < 0) return;
    const auto i = static_cast<std::size_t>(slot);
    timers_[i].reset();
    due_[i] = kNever;
    cacheValid_ = false;
}

int VirtualClock::nextIndex() const { return cacheValid_ ? cached_ : scan(); }

int VirtualClock::scan() const {
    // Written without data-dependent branches: which timer is next changes
    // all the time, and a mispredicted branch here costs more than the scan.
    int best = -1;
    std::int64_t bestDue = kNever;
    std::uint64_t bestOrder = 0;
    std::int64_t runnerUp = kNever;
    const std::size_t n = due_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t due = due_[i];
        const std::uint64_t order = order_[i];
        const bool better = (due < bestDue) | ((due == bestDue) & (order < bestOrder));
        const std::int64_t lower = due < runnerUp ? due : runnerUp;
        runnerUp = better ? bestDue : lower;
        best = better ? static_cast<int>(i) : best;
        bestDue = better ? due : bestDue;
        bestOrder = better ? order : bestOrder;
    }
    cached_ = best;
    runnerUpDue_ = runnerUp;
    cacheValid_ = true;
    return best;
}

std::int64_t VirtualClock::nextDue() const {
    const int i = nextIndex();
    return i < 0 ? -1 : due_[static_cast<std::size_t>(i)];
}

bool VirtualClock::anyRunning() const { return nextIndex() >= 0; }

std::int64_t VirtualClock::dueOf(const Timer& timer) const {
    const int slot = slotOf(timer);
    if (slot < 0 || due_[static_cast<std::size_t>(slot)] == kNever) return -1;
    return due_[static_cast<std::size_t>(slot)];
}

bool VirtualClock::step() {
    const int found = nextIndex();
    if (found < 0) return false;
    const auto i = static_cast<std::size_t>(found);
    const TimerHandle timer = *timers_[i];
    now_ = due_[i];
    // Schedule the following tick before the handler runs, so that a handler
    // that stops, restarts or re-times its own timer has the last word.
    due_[i] += timer.interval();
    order_[i] = ++starts_;
    // Rescheduled last, it loses ties: still next only if strictly earlier.
    cacheValid_ = due_[i] < runnerUpDue_;
    timer.deliverTick();
    return true;
}

void VirtualClock::copySchedule(const VirtualClock& other, std::span<const Timer* const> theirs,
                                std::span<const Timer* const> mine) {
    now_ = other.now_;
    starts_ = std::max(starts_, other.starts_);
    for (std::size_t i = 0; i < theirs.size() && i < mine.size(); ++i) {
        const int from = other.slotOf(*theirs[i]);
        const int to = slotOf(*mine[i]);
        if (from < 0 || to < 0) continue;
        due_[static_cast<std::size_t>(to)] = other.due_[static_cast<std::size_t>(from)];
        order_[static_cast<std::size_t>(to)] = other.order_[static_cast<std::size_t>(from)];
    }
    cacheValid_ = false;
}

void VirtualClock::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (;;) {
        const int i = nextIndex();
        if (i < 0 || due_[static_cast<std::size_t>(i)] > end) break;
        step();
    }
    now_ = end;
}

}  // namespace panoly
