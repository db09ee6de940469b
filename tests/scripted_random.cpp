// Scripted chance for tests.
#include "scripted_random.h"

#include <algorithm>

namespace panoly {

double ScriptedRandom::next() {
    if (values_.empty()) throw ScriptUsedUp();
    const double r = values_.front();
    values_.pop_front();
    return r;
}

double rFor(int value, int low, int high) {
    const int d = high - low + 1;
    // value = low + d*r rounded; value's interval is [value-0.5, value+0.5) in x,
    // clipped to [low, high+1); take its middle.
    const double xLo = std::max<double>(value - 0.5, low);
    const double xHi = std::min<double>(value + 0.5, high + 1);
    return ((xLo + xHi) / 2 - low) / d;
}

}  // namespace panoly
