// A clock that only moves when told to: drives game timers without sleeping.
// Tests say "advance 1000 ms" and every tick due in that span runs, in time
// order; ties run in the order the timers were started. The simulator uses
// the same clock to play whole games as fast as the machine allows.
#pragma once

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "timer.h"

namespace panoly {

class VirtualClock final : public TimerDriver {
public:
    VirtualClock() = default;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
    ~VirtualClock();

    void attach(Timer& timer) override;

    std::int64_t now() const { return now_; }

    // Run every tick due up to now + ms, then stand at now + ms.
    void advance(std::int64_t ms);
    // Run the next due tick, if any timer runs; false when none does.
    bool step();
    // Time of the next tick, or -1 when no timer runs.
    std::int64_t nextDue() const;
    bool anyRunning() const { return next() != nullptr; }
    // When the timer ticks next, or -1 when it is stopped or not attached here.
    std::int64_t dueOf(const Timer& timer) const;

    void timerStarted(Timer& timer) override;
    void timerStopped(Timer& timer) override;
    void intervalChanged(Timer& timer) override;
    void timerGone(Timer& timer) override;

private:
    static constexpr std::int64_t kNever = INT64_MAX;
    struct Entry {
        Timer* timer;
        std::int64_t due;     // of the next tick; kNever while stopped
        std::uint64_t order;  // when last (re)scheduled: earlier wins a tie
    };
    Entry* find(const Timer& timer);
    // The running timer whose tick comes first, or null. A plain search: a
    // clock drives a handful of timers.
    const Entry* next() const;
    Entry* next() { return const_cast<Entry*>(std::as_const(*this).next()); }
    void run(Entry& e);

    std::vector<Entry> entries_;
    std::int64_t now_ = 0;
    std::uint64_t schedules_ = 0;
};

}  // namespace panoly
