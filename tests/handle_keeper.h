// A timer driver that keeps the handle of every timer attached to it and
// delivers a tick to each of them whenever the test says, whatever the
// owner did: the most a driver can try against its timers.
#pragma once

#include <algorithm>
#include <vector>

#include "timer.h"

namespace panoly::testing {

class HandleKeeper final : public TimerDriver {
public:
    HandleKeeper() = default;
    HandleKeeper(const HandleKeeper&) = delete;
    HandleKeeper& operator=(const HandleKeeper&) = delete;
    ~HandleKeeper() {
        for (TimerHandle t : timers_) letGo(t);
    }

    void deliverEveryTick() const {
        const std::vector<TimerHandle> held = timers_;  // a tick may stop or start timers
        for (TimerHandle t : held) t.deliverTick();
    }

private:
    void adopt(TimerHandle timer) override {
        if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) timers_.push_back(timer);
    }
    void timerStarted(TimerHandle) override {}
    void timerStopped(TimerHandle) override {}
    void intervalChanged(TimerHandle) override {}
    void timerGone(TimerHandle timer) override { std::erase(timers_, timer); }

    std::vector<TimerHandle> timers_;
};

}  // namespace panoly::testing
