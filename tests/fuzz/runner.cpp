// Replay, shrink and report.
#include "runner.h"

namespace panoly::fuzz {

std::optional<Failure> replay(const TargetFactory& make, std::uint64_t seed, const std::vector<Action>& actions) {
    const std::unique_ptr<Target> target = make(seed);
    // A target that is already broken is reported at index 0 with a prefix, so it is not mistaken
    // for a failure after action 0.
    if (std::string m = target->broken(); !m.empty()) return Failure{0, "before any action: " + m};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        target->apply(actions[i]);
        if (std::string m = target->broken(); !m.empty()) return Failure{i, m};
    }
    return std::nullopt;
}

std::vector<Action> shrink(const TargetFactory& make, std::uint64_t seed, std::vector<Action> actions) {
    // Actions after the first failing one cannot matter, so they are cut before shrinking.
    if (auto f = replay(make, seed, actions)) actions.resize(f->at + 1);
    // Remove ever smaller chunks while the list still fails.
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t begin = 0; begin + chunk <= actions.size();) {
            std::vector<Action> fewer(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(begin));
            fewer.insert(fewer.end(), actions.begin() + static_cast<std::ptrdiff_t>(begin + chunk), actions.end());
            // On success begin stays put, because the next chunk has slid into this place. The
            // shorter list is also cut after its own failure.
            if (auto f = replay(make, seed, fewer)) {
                fewer.resize(f->at + 1);
                actions = std::move(fewer);
            } else {
                begin += chunk;
            }
        }
        if (chunk == 1) break;
    }
    return actions;
}

std::string fuzzSeed(const TargetFactory& make, std::uint64_t seed, int count) {
    const std::vector<Action> actions = randomActions(seed, count);
    const std::optional<Failure> failure = replay(make, seed, actions);
    if (!failure) return "";
    const std::vector<Action> shortest = shrink(make, seed, actions);
    const std::optional<Failure> again = replay(make, seed, shortest);
    // The report names the first failure. The shrunk list can fail with another message, and "?"
    // means it passed on this replay.
    return "seed " + std::to_string(seed) + ": \"" + failure->message + "\" after action " +
           std::to_string(failure->at) + " of " + std::to_string(actions.size()) + "\nshortest failing list (" +
           std::to_string(shortest.size()) + " actions, fails with \"" + (again ? again->message : "?") + "\"):\n" +
           describe(shortest);
}

}  // namespace panoly::fuzz
