// A clock that only moves when told to: drives game timers without sleeping.
// Tests say "advance 1000 ms" and every tick due in that span runs, in time
// order; ties run in the order the timers were started. The simulator uses
// the same clock to play whole games as fast as the machine allows.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "timer.h"

namespace panoly {

class VirtualClock final : public TimerDriver {
public:
    VirtualClock() = default;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
    ~VirtualClock();

    std::int64_t now() const { return now_; }

    // Run every tick due up to now + ms, then stand at now + ms.
    void advance(std::int64_t ms);
    // Run the next due tick, if any timer runs; false when none does.
    bool step();
    // Time of the next tick, or -1 when no timer runs.
    std::int64_t nextDue() const;
    // When the timer ticks next, or -1 when it is stopped or not attached here.
    std::int64_t dueOf(const Timer& timer) const;
    bool anyRunning() const;

    // Takes on `other`'s time, and each timer of `mine` (attached here) its
    // counterpart's place in `theirs` (attached there): when it ticks next
    // and how it ties. So a copy of a game, attached here, ticks as the game
    // it copies would. A timer either clock does not hold keeps its own.
    void copySchedule(const VirtualClock& other, std::span<const Timer* const> theirs,
                      std::span<const Timer* const> mine);

private:
    void adopt(TimerHandle timer) override;
    void timerStarted(TimerHandle timer) override;
    void timerStopped(TimerHandle timer) override;
    void intervalChanged(TimerHandle timer) override;
    void timerGone(TimerHandle timer) override;

    static constexpr std::int64_t kNever = INT64_MAX;
    int slotOf(const Timer& timer) const;  // -1 when not attached
    int slotOf(TimerHandle timer) const;
    int nextIndex() const;   // timer with the earliest due tick, or -1
    int scan() const;        // the same, found afresh

    // One slot per attached timer; a stopped or gone timer is due never.
    std::vector<std::optional<TimerHandle>> timers_;
    std::vector<std::int64_t> due_;
    std::vector<std::uint64_t> order_;  // (re)scheduling order, breaks ties
    std::int64_t now_ = 0;
    std::uint64_t starts_ = 0;

    // The die ticks ten times a second and nothing else changes meanwhile:
    // the last scan's winner stays next until it passes the runner-up or a
    // timer is started, stopped or re-timed. Keeps simulated games cheap.
    mutable int cached_ = -1;
    mutable bool cacheValid_ = false;
    mutable std::int64_t runnerUpDue_ = kNever;
};

}  // namespace panoly
