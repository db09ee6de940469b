// panoly-sim: plays all-computer games headless on the virtual clock through
// the game's own code, and prints how many games a second it managed.
//   panoly-sim --games N --players P --seed S [--trace FILE]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "simulation.h"

namespace {

int usage() {
    std::cerr << "usage: panoly-sim --games N --players P --seed S [--trace FILE]\n"
                 "  N >= 1 games, P = 1..4 players (all computers), S any unsigned seed\n";
    return 2;
}

std::optional<unsigned long long> number(const char* text) {
    if (!text || !*text || *text == '-') return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<unsigned long long> games, players, seed;
    const char* tracePath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--games") games = number(value);
        else if (arg == "--players") players = number(value);
        else if (arg == "--seed") seed = number(value);
        else if (arg == "--trace" && value) tracePath = value;
        else return usage();
        ++i;
    }
    if (!games || !players || !seed || *games < 1 || *players < 1 || *players > 4) return usage();

    std::ofstream traceFile;
    if (tracePath) {
        traceFile.open(tracePath, std::ios::out | std::ios::trunc);
        if (!traceFile) {
            std::cerr << "panoly-sim: cannot write " << tracePath << '\n';
            return 1;
        }
    }

    panoly::sim::Simulator simulator(*seed);
    panoly::sim::TraceWriter trace(traceFile, simulator);
    const auto begin = std::chrono::steady_clock::now();
    unsigned long long unfinished = 0;
    for (unsigned long long g = 0; g < *games; ++g) {
        trace.setGame(static_cast<int>(g));
        if (!simulator.play(static_cast<int>(*players), tracePath ? &trace : nullptr).finished) ++unfinished;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (tracePath && !traceFile.flush()) {
        std::cerr << "panoly-sim: writing " << tracePath << " failed\n";
        return 1;
    }
    std::printf("games: %llu  players: %llu  seed: %llu  seconds: %.3f  games per second: %.0f\n", *games,
                *players, *seed, seconds, seconds > 0 ? static_cast<double>(*games) / seconds : 0.0);
    if (unfinished) {
        std::fprintf(stderr, "panoly-sim: %llu games did not finish\n", unfinished);
        return 1;
    }
    return 0;
}
