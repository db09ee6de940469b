// How fast the engine plays: whole four-computer games in the simulator and,
// in the same run, just the NahodneCislo calls such games make, and the very
// same games played by the rules told as one plain loop and by the game's
// Hra on its clock. The ratios say what the engine adds on top of its random
// draws, and what the simulator and the game's timers, records and
// listeners cost against the plainest way to play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "borvan_funkce.h"
#include "clocked_game.h"
#include "command_line.h"
#include "plain_game.h"
#include "simulation.h"

namespace {

using panoly::sim::Simulator;

// Average draws of a four-computer game, discarded ones included, measured
// once over many games.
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

// The draws alone: as many as a game makes, each with its number worked
// out (the simulator works out only the faces that are thrown and discards
// the others), from the same generator with the time mixed in the same way.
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

// 5,000 four-computer games from seed 1, the same games whoever plays them:
// the simulator against the plain loop, and the game's Hra on its clock
// against the plain loop. The two take turns, 250 games at a time, each
// timed by the CPU time of this thread, so a slower or busier stretch of
// the machine falls on both alike; the figure is the median of the turns'
// ratios.
constexpr int kBatch = 5000;
constexpr int kTurn = 250;

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <typename Engine>
void BM_FiveThousandGamesAgainstThePlainLoop(benchmark::State& state) {
    double engineSeconds = 0, plainSeconds = 0;
    std::vector<double> turnRatios;
    for (auto _ : state) {
        Engine engine(1);
        panoly::testing::PlainGame plain(1);
        const auto turnOf = [](auto& player) {
            const double start = threadSeconds();
            for (int g = 0; g < kTurn; ++g) benchmark::DoNotOptimize(player.play(4));
            return threadSeconds() - start;
        };
        for (int played = 0; played < kBatch; played += kTurn) {
            // Who goes first changes every turn, so neither always finds
            // the caches as the other left them.
            double engineTurn = 0, plainTurn = 0;
            if ((played / kTurn) % 2 == 0) {
                engineTurn = turnOf(engine);
                plainTurn = turnOf(plain);
            } else {
                plainTurn = turnOf(plain);
                engineTurn = turnOf(engine);
            }
            engineSeconds += engineTurn;
            plainSeconds += plainTurn;
            if (plainTurn > 0) turnRatios.push_back(engineTurn / plainTurn);
        }
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = 1e3 * engineSeconds / runs;
    state.counters["plain_loop_ms"] = 1e3 * plainSeconds / runs;
    // The median of the turns' ratios: a burst of other work on the machine
    // spoils a turn or two, not the figure.
    std::sort(turnRatios.begin(), turnRatios.end());
    state.counters["ratio"] = turnRatios.empty() ? 0.0 : turnRatios[turnRatios.size() / 2];
}
BENCHMARK_TEMPLATE(BM_FiveThousandGamesAgainstThePlainLoop, Simulator)
    ->Name("BM_FiveThousandGamesAgainstThePlainLoop/simulator")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_TEMPLATE(BM_FiveThousandGamesAgainstThePlainLoop, panoly::testing::ClockedGame)
    ->Name("BM_FiveThousandGamesAgainstThePlainLoop/game_on_its_clock")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// Prints as usual, then the ratio of a game to its draws and of the
// simulator to the plain loop.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
                const auto ratio = run.counters.find("ratio");
                if (ratio != run.counters.end()) ratios_[run.run_name.function_name] = ratio->second.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto game = times_.find("BM_FourComputerGame");
        const auto draws = times_.find("BM_DrawsOfAGame");
        if (game != times_.end() && draws != times_.end() && draws->second > 0)
            std::printf("\nA four-computer game costs %.2f x its random draws (%.1f draws a game).\n",
                        game->second / draws->second, drawsPerGame());
        for (const auto& [name, ratio] : ratios_)
            std::printf("%s: %.3f x the plain loop's time for the same games (median of the turns).\n",
                        name.substr(name.find('/') + 1).c_str(), ratio);
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> ratios_;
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
