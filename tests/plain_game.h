// The rules of an all-computer game told a second time, as one plain loop:
// no timers, no board record, no views; the time of each tick is worked out
// rather than waited for. It makes the same draws from the same generator at
// the same virtual times as the game on its clock, so a seed plays the very
// same games. The tests hold the game against it throw by throw; the
// benchmark measures the simulator against it as the fastest way the same
// games can be played.
#pragma once

#include <cstdint>

#include "borvan_funkce.h"
#include "game_events.h"
#include "simulation.h"

namespace panoly::testing {

class PlainGame {
public:
    explicit PlainGame(std::uint64_t seed);

    // Plays one game of `players` computers as the simulator sets it up
    // (the starting player drawn at random) and tells `events` (may be
    // null) what the game tells its listeners.
    sim::GameResult play(int players, GameEvents* events = nullptr);

    std::uint64_t draws() const { return draws_; }
    // Virtual milliseconds since the START of the game being played.
    std::int64_t now() const { return now_; }

private:
    std::int64_t now_ = 0;
    std::uint64_t draws_ = 0;
    MixedRandom random_;
};

}  // namespace panoly::testing
