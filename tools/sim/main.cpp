// panoly-sim: plays all-computer games headless by the game's own rules at
// the game's pace, and prints how many games a second it managed.
//   panoly-sim --games N --players P --seed S [--trace FILE]
// Arguments are read strictly: a bad one is named in one line on stderr and
// the exit status is 2. Output that cannot be written is a failure too.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "command_line.h"
#include "simulation.h"

namespace {

constexpr const char* kUsage =
    "usage: panoly-sim --games N --players P --seed S [--trace FILE]\n"
    "  --games N     how many games to play, 1 to 1000000000\n"
    "  --players P   players in each game, 1 to 4, all played by the computer\n"
    "  --seed S      seed of the games, 0 to 18446744073709551615\n"
    "  --trace FILE  write every start, throw, move, turn and end as JSON lines\n";

constexpr unsigned long long kMaxGames = 1'000'000'000ULL;

}  // namespace

int main(int argc, char** argv) {
    std::optional<unsigned long long> games, players, seed;
    std::optional<std::string> tracePath;
    panoly::cli::CommandLine commandLine("panoly-sim", kUsage);
    commandLine.number("--games", 1, kMaxGames, games);
    commandLine.number("--players", 1, 4, players);
    commandLine.number("--seed", 0, ~0ULL, seed);
    commandLine.text("--trace", "a file name", tracePath);
    if (const auto status = commandLine.parse(argc, argv)) return *status;
    if (!games) return commandLine.refuse("--games is missing");
    if (!players) return commandLine.refuse("--players is missing");
    if (!seed) return commandLine.refuse("--seed is missing");
    const struct {
        unsigned long long games, players, seed;
        std::string tracePath;
    } options{*games, *players, *seed, tracePath.value_or("")};

    const bool tracing = !options.tracePath.empty();
    std::ofstream traceFile;
    if (tracing) {
        traceFile.open(options.tracePath, std::ios::out | std::ios::trunc);
        if (!traceFile) {
            std::cerr << "panoly-sim: cannot write " << options.tracePath << ": " << std::strerror(errno) << '\n';
            return 1;
        }
    }

    panoly::sim::Simulator simulator(options.seed);
    panoly::sim::TraceWriter trace(traceFile, simulator);
    const auto begin = std::chrono::steady_clock::now();
    unsigned long long unfinished = 0;
    for (unsigned long long g = 0; g < options.games; ++g) {
        trace.setGame(static_cast<int>(g));
        if (!simulator.play(static_cast<int>(options.players), tracing ? &trace : nullptr).finished) ++unfinished;
        // A trace that cannot be written stops the run at the end of this game.
        if (tracing && !traceFile.flush()) {
            std::cerr << "panoly-sim: writing " << options.tracePath << " failed after game " << g + 1 << '\n';
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("games: %llu  players: %llu  seed: %llu  seconds: %.3f  games per second: %.0f\n", options.games,
                options.players, options.seed, seconds,
                seconds > 0 ? static_cast<double>(options.games) / seconds : 0.0);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "panoly-sim: cannot write the summary: %s\n", std::strerror(errno));
        return 1;
    }
    if (unfinished) {
        std::fprintf(stderr, "panoly-sim: %llu games did not finish\n", unfinished);
        return 1;
    }
    return 0;
}
