// Scripted chance for tests: exact values of r, in order, and the r that
// makes NahodneCislo return a chosen value.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "borvan_funkce.h"

namespace panoly {

// Hands out the values of r it was given, in order. A draw past the end of
// the script throws ScriptUsedUp, so a test that draws more than it planned
// (a search that never ends, say) fails at once.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
    void push(double r, std::size_t times = 1) { values_.insert(values_.end(), times, r); }
    std::size_t left() const { return values_.size(); }
    double next() override;

private:
    std::deque<double> values_;
};

// The same r on every draw, changed by the test at will: the die shows one
// chosen face for as long as the test says. For a whole game a test hands
// the draws to the game's own generator instead.
struct ChosenFace final : RandomSource {
    double r = 0.5;
    std::optional<MixedRandom> game;
    double next() override { return game ? game->next() : r; }
};

struct ScriptUsedUp : std::logic_error {
    ScriptUsedUp() : std::logic_error("ScriptedRandom: a draw past the end of the script") {}
};

// The r that makes NahodneCislo(low, high) return value: the middle of its
// interval, so no rounding question arises.
double rFor(int value, int low, int high);

}  // namespace panoly
