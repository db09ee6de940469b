// Whole games on the virtual clock: all-computer games for one to four
// players run to the podium, and random clicks at random moments, with the
// game's invariants checked after every tick and every click.
#include <random>

#include "game_fixture.h"
#include "game_invariants.h"

namespace panoly::testing {
namespace {

class WholeGame : public ::testing::TestWithParam<int> {};

TEST_P(WholeGame, ComputersPlayToThePodium) {
    const int players = GetParam();
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        VirtualClock clock;
        MixedRandom random(seed * 7919 + players, [&clock] { return clock.now(); });
        Hra hra(random);
        hra.attachTimers(clock);
        hra.mnuNovaHra_Click();
        hra.clickPlayerCount(players);
        for (int p = 1; p <= 4; ++p) hra.clickComputerBox(p);
        hra.clickStarter(0);
        hra.cmdStart_Click();
        ASSERT_EQ(brokenInvariant(hra), "");
        ASSERT_EQ(hra.state().PocetHracu, players);

        const std::int64_t limit = 2'000'000;  // virtual ms, far beyond any game
        while (!hra.gameOver() && clock.now() < limit) {
            ASSERT_TRUE(clock.step());
            ASSERT_EQ(brokenInvariant(hra), "") << "seed " << seed << " at " << clock.now();
            ASSERT_TRUE(hra.state().NaTahu >= 1 && hra.state().NaTahu <= players);
        }
        ASSERT_TRUE(hra.gameOver()) << "seed " << seed;

        std::multiset<int> places;
        int onPodium = 0;
        for (int p = 1; p <= players; ++p) places.insert(hra.state().Hraci[p][0]);
        for (int slot = 1; slot <= 3; ++slot) onPodium += hra.board().slotPlayer(slot) != 0;
        EXPECT_EQ(onPodium, std::min(players, 3));
        if (players == 1) {
            EXPECT_EQ(places, (std::multiset<int>{1}));
        } else {
            std::multiset<int> expected{0};  // the one left playing
            for (int place = 1; place < players; ++place) expected.insert(place);
            EXPECT_EQ(places, expected) << "seed " << seed;
        }
        // Only the blink is left running.
        for (const Timer* t : hra.timers()) EXPECT_EQ(t->running(), t == &hra.tmrUrceniHrace());
    }
}

INSTANTIATE_TEST_SUITE_P(Players, WholeGame, ::testing::Values(1, 2, 3, 4));

// A person who clicks anything at any moment, the panel and New game
// included, against computers and other persons: nothing may break.
TEST(RandomClicks, NeverCorruptTheGame) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        VirtualClock clock;
        MixedRandom random(seed, [&clock] { return clock.now(); });
        Hra hra(random);
        hra.attachTimers(clock);
        std::mt19937 pick(static_cast<unsigned>(seed));
        auto roll = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };

        hra.mnuNovaHra_Click();
        hra.clickPlayerCount(1 + roll(4));
        hra.clickComputerBox(1 + roll(4));
        int players = 0;  // of the game on the board
        auto pressStart = [&] {
            hra.cmdStart_Click();
            if (!hra.panel().visible()) players = hra.state().PocetHracu;
        };
        pressStart();
        for (int action = 0; action < 3000; ++action) {
            switch (roll(12)) {
            case 0: hra.mnuNovaHra_Click(); break;
            case 1: hra.clickPlayerCount(roll(6)); break;
            case 2: hra.clickComputerBox(roll(6)); break;
            case 3: hra.clickStarter(roll(6) - 1); break;
            case 4: hra.typeName(roll(6), std::string(static_cast<std::size_t>(roll(5)), 'x')); break;
            case 5: pressStart(); break;
            case 6: case 7: hra.clickDie(); break;
            default: hra.clickPiece(roll(18)); break;
            }
            clock.advance(roll(1500));
            if (players > 0) {
                ASSERT_EQ(brokenInvariant(hra), "") << "seed " << seed << " action " << action;
            }
        }
    }
}

}  // namespace
}  // namespace panoly::testing
