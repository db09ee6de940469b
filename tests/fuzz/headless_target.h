// The game without a window: actions go to Hra's input methods, as the
// window forwards them, with the window's own rules in front (a hidden panel
// takes no clicks; the modal Info window blocks all input but not the timers).
#pragma once

#include <memory>

#include "hra.h"
#include "runner.h"
#include "virtual_clock.h"

namespace panoly::fuzz {

class HeadlessTarget final : public Target {
public:
    explicit HeadlessTarget(std::uint64_t seed);
    void apply(const Action& action) override;
    std::string broken() override;

    Hra& hra() { return hra_; }
    VirtualClock& clock() { return clock_; }

private:
    VirtualClock clock_;
    MixedRandom random_;
    Hra hra_;
    bool infoOpen_ = false;
};

// What an action does to the game itself, Info aside: a hidden panel takes
// no clicks, time passes on the clock.
void play(Hra& hra, VirtualClock& clock, const Action& action);

std::unique_ptr<Target> makeHeadless(std::uint64_t seed);

}  // namespace panoly::fuzz
