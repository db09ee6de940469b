// What happens in a game, as its listeners hear of it.
#pragma once

#include <array>
#include <string>

#include "geometry.h"

namespace panoly {

// A move as the listeners hear of it.
struct MoveEvent {
    int player = 0;
    int piece = 0;
    int from = 0;      // Pozice before and after the move
    int to = 0;
    int captured = 0;  // the piece sent back to its base, 0 for none
    bool pres = false;  // PresCtyricet and ZaSedmou of the piece after the move
    bool za7 = false;
    // The place the player finishes on when this move brings their last
    // piece home, 0 otherwise. The turn change records it after the move
    // (after a 6, after the next throw), but nobody can finish in between.
    int place = 0;
};

// A throw as the listeners hear of it, with the pieces it offers: where each
// stands, where it would land, and whose piece stands there (another
// player's on a ring square, 0 for none).
struct ThrowEvent {
    struct Offer {
        int piece = 0;
        int from = 0;  // Pozice, 0 the base
        int to = 0;    // Pozice after the move
        int standing = 0;
    };
    int player = 0;
    int hod = 0;
    int count = 0;  // offers[0..count-1], in the order of the pieces
    std::array<Offer, kPiecesPerPlayer> offers{};
};

// The players of a game as START seats them: how many take part, and each
// one's name, as the name box gave it, and whether the computer plays them.
// They stay so for the whole game, whatever the open panel's boxes say.
struct Seats {
    int players = 0;
    std::array<std::string, kPlayers + 1> names{};  // 1..4
    std::array<bool, kPlayers + 1> computer{};
};

// What happens in a game, told to every listener (the window's descriptions
// and announcements, the simulator's trace, tests); all no-ops here.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    // START seats the new game's players; told just before started.
    virtual void seated(const Seats& /*seats*/) {}
    virtual void started(int /*players*/, int /*first*/) {}
    virtual void thrown(const ThrowEvent& /*thrown*/) {}
    virtual void moved(const MoveEvent& /*move*/) {}
    virtual void turnPassed(int /*player*/) {}
    // The die of the player on turn rolls again and waits for a throw: START,
    // the end of a pause, a throw again after a 6, the next player's turn,
    // or Escape giving back a die that New game stopped.
    virtual void dieLive(int /*player*/) {}
    // The game is over: the places of players 1..4, 0 for the one who never
    // finished (the last place) and for those not taking part.
    virtual void ended(const std::array<int, 4>& /*places*/) {}
    // New game opened the setup panel; the game behind it may go on.
    virtual void panelOpened() {}
    // Escape closed the panel without START: the panel's edits are undone
    // and the game goes on where it stood. Told before the die comes live
    // again.
    virtual void panelCancelled() {}
};

}  // namespace panoly
