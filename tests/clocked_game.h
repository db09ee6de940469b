// An all-computer game played as the program plays it: the game's own Hra
// on a virtual clock, set up as START would be with every player a computer
// and the starting player drawn at random, each timer ticking in its turn.
// The tests hold the simulator to it event by event; the benchmark shows
// what the timers cost.
#pragma once

#include <cstdint>

#include "borvan_funkce.h"
#include "hra.h"
#include "simulation.h"
#include "virtual_clock.h"

namespace panoly::testing {

class ClockedGame {
public:
    explicit ClockedGame(std::uint64_t seed);

    // Plays one game of `players` computers to the podium. events may be
    // null.
    sim::GameResult play(int players, GameEvents* events = nullptr);

    std::uint64_t draws() const { return draws_; }
    // Virtual milliseconds since the START of the game being played.
    std::int64_t now() const { return clock_ ? clock_->now() : 0; }

private:
    const VirtualClock* clock_ = nullptr;
    std::uint64_t draws_ = 0;  // the generator reads the time once a draw
    MixedRandom random_;
};

}  // namespace panoly::testing
