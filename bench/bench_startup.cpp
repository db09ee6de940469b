// Start-up benchmark: time from process start to the first painted frame, CPU
// time and peak memory of the game against a bare Qt window with the same
// menu bar (bench/bare_window.cpp), both started here in one run,
// interleaved, so the noise of a shared machine falls on both alike. Goal:
// the game at most 1.2 times the bare window on time and on memory.
//
//   bench_startup [--runs N] [--warmup N] [--platform offscreen|xcb]
//                 [--bare PATH] [--game PATH]
// read strictly, as panoly-sim reads its arguments (--help lists them).
//
// Both programs carry the first-frame probe (bench/first_frame_probe.cpp): it
// prints the CLOCK_MONOTONIC time of the first frame and the peak RSS (VmHWM)
// and ends the program. Time counts from just before the spawn,
// so loading the shared libraries is included. Reports medians; never fails
// on a figure (benchmarks assert nothing).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"

extern char** environ;

namespace {

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

struct Sample {
    double firstFrameMs;
    double cpuMs;  // user + system of the child, up to its first frame
    double peakKb;
};

// Starts one program and waits for its report; nothing if it failed or did
// not paint within the time limit.
std::optional<Sample> runOnce(const std::string& program, const std::string& platform) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0) continue;
        env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=" + platform);
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};

    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // Qt's warnings (no XDG_RUNTIME_DIR and the like) would bury the table.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    const long long started = monotonicNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
        return std::nullopt;
    }

    std::string text;
    const long long deadline = started + 30'000'000'000LL;
    for (;;) {
        const long long left = deadline - monotonicNs();
        if (left <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left / 1'000'000 + 1)) <= 0) continue;
        char buf[512];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);

    const auto at = text.find("first-frame monotonic_ns=");
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s: no first frame reported\n", program.c_str());
        return std::nullopt;
    }
    long long frameNs = 0;
    long peakKb = 0;
    if (std::sscanf(text.c_str() + at, "first-frame monotonic_ns=%lld vmhwm_kb=%ld", &frameNs,
                    &peakKb) != 2)
        return std::nullopt;
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; };
    return Sample{static_cast<double>(frameNs - started) * 1e-6, ms(usage.ru_utime) + ms(usage.ru_stime),
                  static_cast<double>(peakKb)};
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

double lowest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

struct Series {
    std::vector<double> firstFrameMs, cpuMs, peakKb;
    void add(const Sample& s) {
        firstFrameMs.push_back(s.firstFrameMs);
        cpuMs.push_back(s.cpuMs);
        peakKb.push_back(s.peakKb);
    }
};

void printRow(const char* what, const char* unit, const std::vector<double>& bare, const std::vector<double>& game,
              bool goal) {
    const double b = median(bare);
    const double g = median(game);
    const double ratio = b > 0 ? g / b : 0;
    std::printf("%-22s %10.1f %10.1f %10.1f %10.1f %8.2f  %s\n", (std::string(what) + " [" + unit + "]").c_str(), b,
                lowest(bare), g, lowest(game), ratio, goal ? (ratio <= 1.2 ? "ok (<= 1.20)" : "ABOVE 1.20") : "");
}

}  // namespace

int main(int argc, char* argv[]) {
    std::optional<unsigned long long> runsArg, warmupArg;
    std::optional<std::string> platformArg, bareArg, gameArg;
    panoly::cli::CommandLine commandLine(
        "bench_startup",
        "usage: bench_startup [--runs N] [--warmup N] [--platform NAME] [--bare PATH] [--game PATH]\n"
        "  --runs N         timed runs of each program, 1 to 1000, 20 by default\n"
        "  --warmup N       untimed runs first, 0 to 100, 2 by default\n"
        "  --platform NAME  Qt platform plugin (offscreen, xcb, wayland), QT_QPA_PLATFORM or offscreen by default\n"
        "  --bare PATH      the bare Qt window to compare with\n"
        "  --game PATH      the game built with the first-frame probe\n");
    commandLine.number("--runs", 1, 1000, runsArg);
    commandLine.number("--warmup", 0, 100, warmupArg);
    commandLine.text("--platform", "a platform name", platformArg);
    commandLine.text("--bare", "a program", bareArg);
    commandLine.text("--game", "a program", gameArg);
    if (const auto status = commandLine.parse(argc, argv)) return *status;
    const int runs = static_cast<int>(runsArg.value_or(20));
    const int warmup = static_cast<int>(warmupArg.value_or(2));
    const char* envPlatform = std::getenv("QT_QPA_PLATFORM");
    const std::string platform = platformArg.value_or(envPlatform && *envPlatform ? envPlatform : "offscreen");
    const std::string bare = bareArg.value_or(PANOLY_BENCH_BARE_WINDOW);
    const std::string game = gameArg.value_or(PANOLY_BENCH_GAME);

    // Warm-up runs fill the page cache and the font cache; they are not counted.
    for (int i = 0; i < warmup; ++i) {
        runOnce(bare, platform);
        runOnce(game, platform);
    }
    Series bareSeries, gameSeries;
    // Each pair ran back to back under the same load; the median of their
    // ratios shrugs off load that comes and goes during the run.
    std::vector<double> pairRatios;
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so neither always follows the other.
        const bool bareFirst = i % 2 == 0;
        std::optional<Sample> pair[2];
        for (int k = 0; k < 2; ++k) {
            const bool isBare = (k == 0) == bareFirst;
            pair[isBare ? 0 : 1] = runOnce(isBare ? bare : game, platform);
        }
        if (pair[0]) bareSeries.add(*pair[0]);
        if (pair[1]) gameSeries.add(*pair[1]);
        if (pair[0] && pair[1]) pairRatios.push_back(pair[1]->firstFrameMs / pair[0]->firstFrameMs);
    }
    if (bareSeries.firstFrameMs.empty() || gameSeries.firstFrameMs.empty()) {
        std::fprintf(stderr, "bench_startup: no usable runs\n");
        return 1;
    }

    std::printf("Start-up to the first painted frame, QT_QPA_PLATFORM=%s: %zu bare and %zu game runs, "
                "interleaved, after %d warm-up pairs\n",
                platform.c_str(), bareSeries.firstFrameMs.size(), gameSeries.firstFrameMs.size(), warmup);
    std::printf("%-22s %10s %10s %10s %10s %8s\n", "", "bare med", "bare min", "game med", "game min", "ratio");
    printRow("first frame", "ms", bareSeries.firstFrameMs, gameSeries.firstFrameMs, true);
    printRow("CPU to first frame", "ms", bareSeries.cpuMs, gameSeries.cpuMs, false);
    printRow("peak RSS", "kB", bareSeries.peakKb, gameSeries.peakKb, true);
    std::printf("first frame, median of the game/bare ratios of back-to-back pairs: %.2f\n", median(pairRatios));
    return 0;
}
