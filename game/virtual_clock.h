// A clock that only moves when told to: drives game timers without sleeping.
// Tests say "advance 1000 ms" and every tick due in that span runs, in time
// order; ties run in the order the timers were started. The simulator uses
// the same clock to play whole games as fast as the machine allows.
#pragma once

#include <cstdint>
#include <vector>

#include "timer.h"

namespace panoly {

class VirtualClock final : public TimerDriver {
public:
    // Attach a timer; the clock drives it from now on.
    void attach(Timer& timer);

    std::int64_t now() const { return now_; }

    // Run every tick due up to now + ms, then stand at now + ms.
    void advance(std::int64_t ms);
    // Run the next due tick, if any timer runs; false when none does.
    bool step();
    // Time of the next tick, or -1 when no timer runs.
    std::int64_t nextDue() const;
    bool anyRunning() const;

    void timerStarted(Timer& timer) override;
    void timerStopped(Timer& timer) override;
    void intervalChanged(Timer& timer) override;

private:
    struct Entry {
        Timer* timer;
        std::int64_t due;
        std::uint64_t order;  // start order, breaks ties between equal due times
    };
    int nextIndex() const;   // entry with the earliest due tick, or -1

    std::vector<Entry> entries_;
    std::int64_t now_ = 0;
    std::uint64_t starts_ = 0;
};

}  // namespace panoly
