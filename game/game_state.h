// The game's variables: what changes during a game, and nothing else.
#pragma once

#include <array>

#include "geometry.h"

namespace panoly {

inline constexpr i16 kTrue = -1;   // truth values of the game state
inline constexpr i16 kFalse = 0;


// The variables of the game, all 16-bit, indexed from 1 as the rules name
// them (index 0 unused), except the column of Hraci. Every one starts as 0.
// Only what changes during a game lives here; where a square or a yard slot
// lies on the board is in the constant tables of geometry.h.
struct GameState {
    // 0 base, 1..40 ring square, 41..44 home square 1..4 of the owner.
    std::array<i16, kPieces + 1> Pozice{};
    // The piece has passed from square 40 to square 1 since leaving its base.
    std::array<i16, kPieces + 1> PresCtyricet{};
    // After that, it has stepped onto square 7; needed to enter the home.
    std::array<i16, kPieces + 1> ZaSedmou{};
    // (p,0) finishing place, 0 while playing; (p,1) 1 = computer, 0 = person.
    std::array<std::array<i16, 2>, kPlayers + 1> Hraci{};
    i16 PocetHracu = 0;
    i16 NaTahu = 0;
    i16 Hod = 0;
    i16 PocetHodu = 0;
};

}  // namespace panoly
