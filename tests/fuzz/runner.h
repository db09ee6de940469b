// Replays action lists against a fresh game, checks the invariants after
// every action, and shrinks a failing list to the shortest one that still
// fails, so a report names its seed and a few actions rather than thousands.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actions.h"

namespace panoly::fuzz {

// One game to act on: headless or through the real window.
class Target {
public:
    virtual ~Target() = default;
    virtual void apply(const Action& action) = 0;
    // The first broken invariant, or "".
    virtual std::string broken() = 0;
};

using TargetFactory = std::function<std::unique_ptr<Target>(std::uint64_t seed)>;

struct Failure {
    std::size_t at;       // index of the action after which the check failed
    std::string message;
};

// Runs the actions on a new target; the first failure, if any.
std::optional<Failure> replay(const TargetFactory& make, std::uint64_t seed, const std::vector<Action>& actions);

// The shortest sub-list (by removing chunks, then single actions) that still
// fails on a new target made with the same seed.
std::vector<Action> shrink(const TargetFactory& make, std::uint64_t seed, std::vector<Action> actions);

// Runs the seed's random actions; on failure, the report with the seed and
// the shrunk action list; "" when every check holds.
std::string fuzzSeed(const TargetFactory& make, std::uint64_t seed, int count);

}  // namespace panoly::fuzz
