// How long the game waits: the die's ticks, the blink of the name on turn,
// the pause after a throw that cannot be used and the computer's delays.
#pragma once

namespace panoly {

inline constexpr int kDieTickMs = 100;      // a new die face
inline constexpr int kBlinkMs = 500;        // the name of the player on turn blinks
inline constexpr int kPauseMs = 1000;       // after a throw that cannot be used
inline constexpr int kComputerDelayMs = 1000;  // before the computer throws, and moves

}  // namespace panoly
