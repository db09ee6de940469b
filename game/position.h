// A running game's position, described whole and entered at once, as a
// puzzle's description is: the game checks it first and refuses one that no
// game could stand at.
#pragma once

#include <string>

#include "game_state.h"

namespace panoly {

struct Position {
    GameState state;
    // What the player on turn waits for: a throw (the die rolls and its face,
    // Hod, has ticked since it came live; 0 before it ticked), the move of
    // the pieces the throw Hod offers, or the end of the pause after an
    // unusable throw Hod.
    enum class Waiting { Throw, Move, Pause } waiting = Waiting::Throw;
};

// Why no game could stand at the position, "" when one could: one to four
// players, the player on turn among them and still playing, the finishers
// holding the places a game gives them and every piece home, each piece on
// a square of its own with the flags its way round leaves there, a piece of
// a player not taking part in its base, the die's face in range, the
// throws counted not below none, and a move waited for only where the throw offers one.
std::string unplayable(const Position& at);

}  // namespace panoly
