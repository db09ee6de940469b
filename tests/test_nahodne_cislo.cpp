// NahodneCislo: the low..high+1 range with half-weight ends, ties to even, and
// a generator that keeps moving while the clock stands still.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "scripted_random.h"

namespace panoly {
namespace {

struct Case {
    int low, high;
    double r;
    int expected;
};

class NahodneCisloValues : public ::testing::TestWithParam<Case> {};

TEST_P(NahodneCisloValues, RoundsLowPlusDTimesRHalfToEven) {
    const Case c = GetParam();
    ScriptedRandom r{c.r};
    EXPECT_EQ(NahodneCislo(static_cast<std::int16_t>(c.low), static_cast<std::int16_t>(c.high), r), c.expected);
}

constexpr double kJustBelowOne = 1.0 - 0x1.0p-24;

INSTANTIATE_TEST_SUITE_P(
    Worked, NahodneCisloValues,
    ::testing::Values(Case{1, 1, 0.0, 1}, Case{1, 1, 0.5 - 0x1.0p-24, 1},
                      Case{1, 1, 0.5, 2},    // x = 1.5, up to the even 2
                      Case{1, 1, kJustBelowOne, 2},
                      Case{1, 5, 0.0, 1}, Case{1, 5, 0.09, 1},
                      Case{1, 5, 0.25, 2},   // x = 2.25
                      Case{1, 5, 0.5, 4},    // x = 3.5, up to the even 4
                      Case{1, 5, kJustBelowOne, 6},
                      Case{1, 4, 0.375, 2},  // x = 2.5, down to the even 2
                      Case{0, 3, 0.125, 0},  // x = 0.5, down to the even 0
                      Case{5, 7, 0.1, 5},
                      Case{5, 7, 0.5, 6},    // x = 6.5, down to the even 6
                      Case{5, 7, 5.0 / 6.0, 8},
                      Case{13, 15, kJustBelowOne, 16}));

// Every game's course hangs on how many values of r each call uses up.
TEST(NahodneCislo, DrawsExactlyOneRACall) {
    ScriptedRandom r{0.05, 0.9};
    EXPECT_EQ(NahodneCislo(1, 5, r), 1);
    EXPECT_EQ(r.left(), 1u);
    EXPECT_EQ(NahodneCislo(1, 5, r), 6);
    EXPECT_EQ(r.left(), 0u);
}

TEST(ScriptedRandom, ADrawPastTheEndOfTheScriptFails) {
    ScriptedRandom r{0.25};
    r.push(0.75, 2);
    EXPECT_EQ(r.next(), 0.25);
    EXPECT_EQ(r.next(), 0.75);
    EXPECT_EQ(r.next(), 0.75);
    EXPECT_THROW(r.next(), ScriptUsedUp);
}

TEST(RFor, GivesTheAskedValue) {
    for (int low : {1, 5, 9, 13})
        for (int high = low; high <= low + 4; ++high)
            for (int v = low; v <= high + 1; ++v) {
                ScriptedRandom r{rFor(v, low, high)};
                EXPECT_EQ(NahodneCislo(static_cast<std::int16_t>(low), static_cast<std::int16_t>(high), r), v);
            }
}

TEST(MixedRandom, GivesTwentyFourBitValuesInTheUnitInterval) {
    MixedRandom g(7, [] { return std::int64_t{0}; });
    for (int i = 0; i < 100000; ++i) {
        const double r = g.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ASSERT_EQ(r * 0x1.0p24, std::floor(r * 0x1.0p24));
    }
}

TEST(MixedRandom, VariesWhileTheClockStandsStill) {
    MixedRandom g(1, [] { return std::int64_t{123456}; });
    std::array<int, 6> seen{};
    for (int i = 0; i < 200; ++i) ++seen[NahodneCislo(1, 5, g) - 1];
    for (int n : seen) EXPECT_GT(n, 0);
}

TEST(MixedRandom, MixesTheClockIntoItsState) {
    std::int64_t now = 0;
    MixedRandom a(1, [&now] { return now; });
    MixedRandom b(1, [&now] { return now; });
    EXPECT_EQ(a.next(), b.next());
    now = 5;
    const double fromA = a.next();
    now = 6;
    EXPECT_NE(fromA, b.next());
}

// A discard reads the time and moves on as a draw does: the draws after it
// are the ones after a draw at that time, and it reads the clock once.
TEST(MixedRandom, ADiscardMovesOnAsADrawDoes) {
    std::int64_t now = 0;
    int reads = 0;
    MixedRandom drawn(9, [&now] { return now; });
    MixedRandom discarded(9, [&now, &reads] {
        ++reads;
        return now;
    });
    for (now = 100; now <= 900; now += 100) {
        drawn.next();
        discarded.discard();
    }
    EXPECT_EQ(reads, 9);
    EXPECT_EQ(drawn.next(), discarded.next());
    now = 1000;
    drawn.next();
    now = 1001;  // a discard at another time mixes in another time
    discarded.discard();
    EXPECT_NE(drawn.next(), discarded.next());
}

// The die: 1 and 6 at 1/10, 2..5 at 1/5. 600000 draws: the standard error of
// each frequency is below 0.0006, the tolerance eight times that.
TEST(MixedRandom, DieFacesComeOutWithTheirWeights) {
    std::int64_t t = 0;
    MixedRandom g(2024, [&t] { return t += 100; });
    std::array<int, 7> count{};
    const int n = 600000;
    for (int i = 0; i < n; ++i) ++count[NahodneCislo(1, 5, g)];
    const std::array<double, 7> expected{0, 0.1, 0.2, 0.2, 0.2, 0.2, 0.1};
    for (int f = 1; f <= 6; ++f) EXPECT_NEAR(count[f] / double(n), expected[f], 0.005) << "face " << f;
}

}  // namespace
}  // namespace panoly
