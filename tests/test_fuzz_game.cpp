// A million random actions against the headless game: every control of the
// board and the panel, START, New game and Info at any moment, between time
// steps of up to three seconds, with every invariant checked after each one.
// A failure names its seed and the shortest action list that still fails.
#include <gtest/gtest.h>

#include "fuzz/headless_target.h"

namespace panoly::fuzz {
namespace {

constexpr int kActionsPerSeed = 2000;
constexpr std::uint64_t kSeedsPerBlock = 50;

// Ten blocks of 50 seeds of 2000 actions: 10^6 actions, split so that ctest
// can run the blocks side by side.
class RandomActions : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomActions, KeepEveryInvariant) {
    const std::uint64_t first = GetParam() * kSeedsPerBlock + 1;
    for (std::uint64_t seed = first; seed < first + kSeedsPerBlock; ++seed) {
        const std::string report = fuzzSeed(makeHeadless, seed, kActionsPerSeed);
        ASSERT_TRUE(report.empty()) << report;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, RandomActions, ::testing::Range<std::uint64_t>(0, 10));

// The shrinker itself: a planted fault is reported with a short list that
// still ends in it.
class PlantedFault final : public Target {
public:
    explicit PlantedFault(std::uint64_t) {}
    void apply(const Action& a) override {
        if (a.kind == Kind::NewGame) newGames_++;
        if (a.kind == Kind::Die && newGames_ >= 2) broken_ = true;
    }
    std::string broken() override { return broken_ ? "two New games, then the die" : ""; }

private:
    int newGames_ = 0;
    bool broken_ = false;
};

TEST(Shrinking, FindsTheShortestFailingList) {
    const TargetFactory make = [](std::uint64_t s) { return std::make_unique<PlantedFault>(s); };
    std::vector<Action> actions;
    for (int i = 0; i < 40; ++i) actions.push_back({Kind::Wait, i});
    actions.insert(actions.begin() + 5, {Kind::NewGame});
    actions.insert(actions.begin() + 20, {Kind::NewGame});
    actions.push_back({Kind::Die});
    actions.push_back({Kind::Wait, 1});
    const std::vector<Action> shortest = shrink(make, 1, actions);
    ASSERT_EQ(shortest.size(), 3u) << describe(shortest);
    EXPECT_EQ(shortest[0].kind, Kind::NewGame);
    EXPECT_EQ(shortest[1].kind, Kind::NewGame);
    EXPECT_EQ(shortest[2].kind, Kind::Die);
}

}  // namespace
}  // namespace panoly::fuzz
