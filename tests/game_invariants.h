// The game's invariants as one check: what must hold between any two events,
// whatever a person does and whenever. The whole-game tests, the random-action
// fuzzer and the exhaustive turn-machine search all call it after every step.
#pragma once

#include <string>

#include "hra.h"

namespace panoly::testing {

// The pieces the rules let the player on turn move with the throw Hod, as a
// bit set (bit k for piece k). Worked out from each piece's distance along
// its own way round, independently of the rules' own code.
unsigned allowedPieces(const GameState& state);

// Where piece k standing at a position is drawn.
Point drawnAt(int k, int position);

// Player p's position at a distance along its own way round from its start
// square: 0..39 on the ring, 40..43 on home squares 1..4.
int positionAt(int p, int distance);

// The two flags a piece of player p has at a position: PresCtyricet once it
// has crossed from square 40 to square 1, ZaSedmou once it has since passed
// square 7 (player 1 never crosses).
struct PieceFlags {
    bool pres = false;
    bool za7 = false;
};
PieceFlags flagsAt(int p, int position);

// A description of the first broken invariant, or "" when all hold. Before
// the first START only the untouched board is checked.
std::string brokenInvariant(const Hra& hra);

}  // namespace panoly::testing
