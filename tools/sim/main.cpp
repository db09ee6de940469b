// panoly-sim: plays all-computer games headless on the virtual clock through
// the game's own code, and prints how many games a second it managed.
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

#include "simulation.h"

namespace {

constexpr const char* kUsage =
    "usage: panoly-sim --games N --players P --seed S [--trace FILE]\n"
    "  --games N     how many games to play, 1 to 1000000000\n"
    "  --players P   players in each game, 1 to 4, all played by the computer\n"
    "  --seed S      seed of the games, 0 to 18446744073709551615\n"
    "  --trace FILE  write every start, throw, move, turn and end as JSON lines\n";

constexpr unsigned long long kMaxGames = 1'000'000'000ULL;

struct Options {
    unsigned long long games = 0, players = 0, seed = 0;
    std::string tracePath;
};

// Decimal digits only (no sign, blank or base prefix), within [low, high].
std::optional<unsigned long long> strictNumber(const std::string& text, unsigned long long low,
                                               unsigned long long high) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    unsigned long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (value > (~0ULL - digit) / 10) return std::nullopt;  // past 2^64 - 1
        value = value * 10 + digit;
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    {
        std::optional<unsigned long long> games, players, seed;
        std::optional<std::string> trace;
        auto refuse = [](const std::string& message) {
            std::cerr << "panoly-sim: " << message << " (--help shows the usage)\n";
            return 2;
        };
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--help" || arg == "-h") {
                std::cout << kUsage << std::flush;
                return std::cout ? 0 : 1;
            }
            struct NumberOption {
                const char* name;
                std::optional<unsigned long long>* target;
                unsigned long long low, high;
                const char* range;
            };
            const NumberOption numberOptions[] = {
                {"--games", &games, 1, kMaxGames, "--games must be 1 to 1000000000"},
                {"--players", &players, 1, 4, "--players must be 1 to 4"},
                {"--seed", &seed, 0, ~0ULL, "--seed must be 0 to 18446744073709551615"},
            };
            const NumberOption* option = nullptr;
            for (const NumberOption& s : numberOptions)
                if (arg == s.name) option = &s;
            if (!option && arg != "--trace") return refuse("unknown argument \"" + arg + "\"");
            if (i + 1 >= argc) return refuse(arg + " needs a value");
            const std::string value = argv[++i];
            if (!option) {
                if (trace) return refuse("--trace is given twice");
                if (value.empty()) return refuse("--trace needs a file name, got \"\"");
                trace = value;
                continue;
            }
            if (*option->target) return refuse(arg + " is given twice");
            *option->target = strictNumber(value, option->low, option->high);
            if (!*option->target) return refuse(std::string(option->range) + ", got \"" + value + "\"");
        }
        if (!games) return refuse("--games is missing");
        if (!players) return refuse("--players is missing");
        if (!seed) return refuse("--seed is missing");
        options = {*games, *players, *seed, trace.value_or("")};
    }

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
