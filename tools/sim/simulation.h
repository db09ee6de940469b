// Headless all-computer games by the game's own rules (moves.h), set up as
// START would be with every player a computer and the starting player drawn
// at random, at the computers' pace: the die ticks, the delays and the
// pauses fall where the game's timers put them, worked out instead of
// waited for, and every draw is made at its virtual time. So a seed plays
// exactly the games the program's Hra plays on a virtual clock, event for
// event (the tests hold the two together), as fast as the rules allow.
// Used by panoly-sim, the benchmarks and tests.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "borvan_funkce.h"
#include "game_events.h"

namespace panoly::sim {

// What playing one all-computer game came to. The tests' engines that play
// the very same games (tests/clocked_game.h, tests/plain_game.h) answer with
// it too, so the tests and the benchmark take any of the three alike.
struct GameResult {
    std::int64_t virtualMs = 0;  // from START to the podium
    bool finished = false;       // false when the game was cut off at kGameLimitMs
};
// A virtual hour of play, far beyond any game: where a game is cut off.
inline constexpr std::int64_t kGameLimitMs = 3'600'000;

// One generator for a whole run, seeded once; the time it mixes in is the
// virtual time of the game being played, so a seed gives the same games.
class Simulator {
public:
    explicit Simulator(std::uint64_t seed);

    // Plays one game of `players` computers to the podium. events may be
    // null.
    GameResult play(int players, GameEvents* events = nullptr);

    // Draws made from the generator so far.
    std::uint64_t draws() const { return draws_; }
    // Virtual milliseconds since the START of the game being played.
    std::int64_t now() const { return now_; }

private:
    std::int64_t now_ = 0;
    std::uint64_t draws_ = 0;  // the generator reads the time once a draw
    MixedRandom random_;
};

// Writes every event of a game as one JSON object a line.
class TraceWriter final : public GameEvents {
public:
    TraceWriter(std::ostream& out, const Simulator& simulator) : out_(out), sim_(simulator) {}
    void setGame(int game) { game_ = game; }

    void started(int players, int first) override;
    void thrown(const ThrowEvent& thrown) override;
    void moved(const MoveEvent& move) override;
    void turnPassed(int player) override;
    void ended(const std::array<int, 4>& places) override;

private:
    void head(const char* ev);
    std::ostream& out_;
    const Simulator& sim_;
    int game_ = 0;
};

}  // namespace panoly::sim
