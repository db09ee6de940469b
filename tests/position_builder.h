// The tests' way to a position of the game: a PositionBuilder describes it
// and enters it through the game's own command (Hra::enter, which checks
// the position first), after which every invariant the random-action tests
// check must hold. Everything else a test does to the game goes through the
// game's other commands.
#pragma once

#include <string>

#include "hra.h"

namespace panoly::testing {

class PositionBuilder {
public:
    // A game of `players` players, player 1 on turn, every piece in its
    // base, waiting for a throw before the die has ticked.
    explicit PositionBuilder(int players);
    // The game as it stands: its state and what it waits for.
    static PositionBuilder from(const Hra& hra);

    PositionBuilder& computer(int p);
    PositionBuilder& finished(int p, int place);  // Hraci(p, 0)
    PositionBuilder& onTurn(int p);
    PositionBuilder& throwsBefore(int count);     // PocetHodu
    // Piece k on a position (0 the base, 1-40 the ring, 41-44 its home) with
    // the flags a game leaves there, or with the flags given.
    PositionBuilder& piece(int k, int position);
    PositionBuilder& piece(int k, int position, bool pres, bool za7);
    // What the player on turn waits for: a throw with the die's face at
    // `hod` (ticked since it came live, so a throw throws it), the move of
    // the pieces `hod` allows, or the pause's end after the throw `hod`.
    PositionBuilder& throwing(int hod);
    PositionBuilder& moving(int hod);
    PositionBuilder& pausing(int hod);

    const GameState& state() const { return at_.state; }
    const Position& position() const { return at_; }
    // Through Hra::enter: why the game refused the position, or else the
    // first broken invariant once it stands there; "" when all hold.
    [[nodiscard]] std::string enter(Hra& hra) const;

private:
    Position at_;
};

}  // namespace panoly::testing
