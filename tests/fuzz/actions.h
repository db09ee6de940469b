// What a person can do to Panoly, as data: a seeded stream of actions (board
// clicks, panel controls, START, New game, Info opened and closed, time
// passing) that the random-action tests replay against the game, headless
// or through the real window, and shrink when an invariant breaks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace panoly::fuzz {

enum class Kind {
    Die,         // click the die
    Piece,       // click piece image arg (1..16)
    Count,       // click optPocetHracu(arg)
    Computer,    // click chkPCHrac(arg)
    Starts,      // click optZacina(arg)
    Name,        // type oddNames()[value] into txtJmenoHrace(arg)
    Start,       // press START
    NewGame,     // Hra > Nová hra
    ClosePanel,  // Escape in the setup panel
    InfoOpen,    // Info
    InfoClose,   // a key or click on the Info window
    Wait,        // arg milliseconds pass
    Key,         // a key as the platform sends it, in the manner `value` (see the window target): a tap,
                 // a hold, a double press of board key arg, or Tab, an arrow, Enter, Escape, Space
    Access,      // a screen reader's action on control arg (see the window target), also past Info
    Screen,      // the window's screen takes size arg (see the window target)
};

struct Action {
    Kind kind;
    int arg = 0;
    int value = 0;
};

// Names a person might type: empty, very long, control characters,
// right-to-left text, combining marks, emoji, markup, ampersands.
const std::vector<std::string>& oddNames();

// count actions for a seed; every other one is a time step of 0 to 3000 ms.
std::vector<Action> randomActions(std::uint64_t seed, int count);

std::string describe(const Action& action);
std::string describe(const std::vector<Action>& actions);

}  // namespace panoly::fuzz
