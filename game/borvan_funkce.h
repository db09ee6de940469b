// BorvanFunkce: the program's only source of chance. NahodneCislo(low, high)
// returns low..high+1 with the two end values half as likely, because it
// rounds low + d*r half-to-even; every caller passes a high one below the
// largest value it wants. Where r comes from is a seam: the game draws from a
// generator whose state has the time of day mixed in before every draw, tests
// script exact values of r.
#pragma once

#include <cstdint>
#include <functional>

namespace panoly {

// Source of r, uniform in [0, 1) with 24 significant bits.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

std::int16_t NahodneCislo(std::int16_t low, std::int16_t high, RandomSource& source);

// The game's generator. Before every draw the current time (any tick count:
// the time of day in the program, virtual milliseconds in the simulator) is
// mixed into the state; it never replaces it, so draws made while the clock
// stands still still differ.
class MixedRandom final : public RandomSource {
public:
    using TimeSource = std::function<std::int64_t()>;
    MixedRandom(std::uint64_t seed, TimeSource time);
    double next() override;
    // Moves on exactly as next() does, reading and mixing in the time, but
    // makes no number: for a draw whose value nobody will see, such as a
    // face of a die that nobody watches. The draws after it are the same.
    void discard();

private:
    std::uint64_t state_;
    TimeSource time_;
};

// Time of day in microseconds, the program's time source.
std::int64_t timeOfDayMicros();

}  // namespace panoly
