// BorvanFunkce: NahodneCislo and its sources of r.
#include "borvan_funkce.h"

#include <chrono>
#include <cmath>

namespace panoly {

std::int16_t NahodneCislo(std::int16_t low, std::int16_t high, RandomSource& source) {
    const double r = source.next();
    const auto d = static_cast<std::int16_t>(high - low + 1);
    // Exact in double: r has 24 significant bits and d is small.
    const double x = low + d * r;
    // std::nearbyint rounds in the default mode, to nearest with ties to even.
    return static_cast<std::int16_t>(std::nearbyint(x));
}

namespace {
// SplitMix64 finaliser: a cheap, well mixing step.
std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

MixedRandom::MixedRandom(std::uint64_t seed, TimeSource time)
    : state_(mix64(seed)), time_(std::move(time)) {}

void MixedRandom::discard() {
    // Re-seed from the clock by mixing it in; the state keeps advancing by the
    // golden-ratio increment, so equal clock readings still give new values.
    state_ += 0x9e3779b97f4a7c15ULL ^ static_cast<std::uint64_t>(time_());
}

double MixedRandom::next() {
    discard();
    const std::uint64_t z = mix64(state_);
    return static_cast<double>(z >> 40) * 0x1.0p-24;
}

std::int64_t timeOfDayMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace panoly
