// How fast the engine plays: whole four-computer games on the virtual clock,
// and, in the same run, just the NahodneCislo calls such games make. The
// ratio of the two says what the engine adds on top of its random draws.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "borvan_funkce.h"
#include "command_line.h"
#include "simulation.h"

namespace {

using panoly::sim::Simulator;

// Average draws of a four-computer game, measured once over many games.
double drawsPerGame() {
    static const double perGame = [] {
        Simulator sim(12345);
        constexpr int kGames = 500;
        for (int g = 0; g < kGames; ++g) sim.play(4);
        return static_cast<double>(sim.draws()) / kGames;
    }();
    return perGame;
}

void BM_FourComputerGame(benchmark::State& state) {
    Simulator sim(1);
    for (auto _ : state) benchmark::DoNotOptimize(sim.play(4));
    state.SetItemsProcessed(state.iterations());
    state.counters["draws_per_game"] = static_cast<double>(sim.draws()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FourComputerGame)->Unit(benchmark::kMicrosecond);

// The draws alone: as many as a game makes, from the same generator with the
// time mixed in the same way.
void BM_DrawsOfAGame(benchmark::State& state) {
    const auto draws = static_cast<long>(drawsPerGame() + 0.5);
    std::int64_t now = 0;
    panoly::MixedRandom random(1, [&now] { return now; });
    for (auto _ : state) {
        for (long i = 0; i < draws; ++i) {
            now += (i & 15) == 0 ? 100 : 0;  // the clock moves on between ticks
            benchmark::DoNotOptimize(panoly::NahodneCislo(1, 5, random));
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["draws_per_game"] = static_cast<double>(draws);
}
BENCHMARK(BM_DrawsOfAGame)->Unit(benchmark::kMicrosecond);

// Prints as usual, then the ratio of a game to its draws.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto game = times_.find("BM_FourComputerGame");
        const auto draws = times_.find("BM_DrawsOfAGame");
        if (game != times_.end() && draws != times_.end() && draws->second > 0)
            std::printf("\nA four-computer game costs %.2f x its random draws (%.1f draws a game).\n",
                        game->second / draws->second, drawsPerGame());
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (const auto status = panoly::cli::refuseLeftovers("bench_game", argc, argv)) return *status;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
