// CPU while a person's die rolls: the game (rolling_die_game.cpp, the program's
// main window in a game where player 1, a person, is to throw) against a bare
// Qt window with the same menu bar and the same 100 ms repaint of a die-sized
// area (rolling_die_bare.cpp). Each runs as its own process on the xcb
// platform of one Xvfb started here, with the mouse pointer resting on the
// die (put there with xdotool, or by the window itself where xdotool is not
// installed). Over each window of --seconds, after --settle seconds for the
// start-up to pass, the CPU time of the program, all its threads, and of the
// X server is read from /proc/<pid>/task/<tid>/schedstat (first field: time
// on a CPU in nanoseconds). Game and bare runs alternate, which of them goes
// first alternating too, so load that comes and goes on a shared machine
// falls on both alike; the median of the per-run ratios is reported against
// the goal of 1.05. Never fails on a figure (benchmarks assert nothing).
//
//   bench_rolling_die [--seconds N] [--runs N] [--settle N]
//
// A bad argument gets one line naming it and status 2.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

const char* const kName = "bench_rolling_die";

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

void sleepSeconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

// Time on a CPU of every thread of `pid` so far, in nanoseconds; -1 when the
// process is gone.
long long cpuNs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return -1;
    long long sum = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
        long long ns = 0;
        if (in >> ns) sum += ns;
    }
    closedir(dir);
    return sum;
}

bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string file = dirs.substr(start, end - start) + "/" + program;
        if (access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// The environment of a child: this one's, on the given X display.
struct ChildEnvironment {
    explicit ChildEnvironment(const std::string& display) {
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
                entry.rfind("QT_QPA_PLATFORM=", 0) == 0)
                continue;
            entries.push_back(entry);
        }
        entries.push_back("DISPLAY=" + display);
        entries.push_back("QT_QPA_PLATFORM=xcb");
        for (auto& entry : entries) pointers.push_back(entry.data());
        pointers.push_back(nullptr);
    }
    char* const* envp() { return pointers.data(); }

    std::vector<std::string> entries;
    std::vector<char*> pointers;
};

// Starts `argv` with its stdout on a pipe (when `out` is given) and its
// stderr on /dev/null, so Qt's and Xvfb's chatter stays off the table.
pid_t spawn(std::vector<std::string> argv, char* const* envp, int* out) {
    int pipeFds[2] = {-1, -1};
    if (out && pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out) posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    if (out) {
        close(pipeFds[1]);
        if (failed) {
            close(pipeFds[0]);
        } else {
            *out = pipeFds[0];
        }
    }
    if (failed) {
        std::fprintf(stderr, "%s: cannot start %s: %s\n", kName, argv[0].c_str(), std::strerror(failed));
        return -1;
    }
    return pid;
}

// Reads from `fd` until a whole line has come or the time is up.
std::optional<std::string> readLine(int fd, double timeoutSeconds) {
    std::string text;
    const long long deadline = monotonicNs() + static_cast<long long>(timeoutSeconds * 1e9);
    for (;;) {
        const auto newline = text.find('\n');
        if (newline != std::string::npos) return text.substr(0, newline);
        const long long left = deadline - monotonicNs();
        if (left <= 0) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left / 1'000'000 + 1)) <= 0) continue;
        char buf[256];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return std::nullopt;
        text.append(buf, static_cast<size_t>(n));
    }
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        sleepSeconds(0.1);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct XServer {
    pid_t pid = -1;
    std::string display;
};

// An Xvfb of this run's own, on a display number it picks itself.
std::optional<XServer> startXvfb() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    // The write end goes to Xvfb, which writes its display number there: a
    // copy without close-on-exec, so Xvfb inherits it.
    const int childFd = fcntl(fds[1], F_DUPFD, 3);
    close(fds[1]);
    ChildEnvironment env(":0");
    const pid_t pid = spawn({"Xvfb", "-displayfd", std::to_string(childFd), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"},
                            env.envp(), nullptr);
    close(childFd);
    if (pid <= 0) {
        close(fds[0]);
        return std::nullopt;
    }
    const std::optional<std::string> number = readLine(fds[0], 15);
    close(fds[0]);
    if (!number || number->empty()) {
        std::fprintf(stderr, "%s: Xvfb did not report its display\n", kName);
        stop(pid);
        return std::nullopt;
    }
    return XServer{pid, ":" + *number};
}

struct Sample {
    double programMsPerS;
    double serverMsPerS;
    double total() const { return programMsPerS + serverMsPerS; }
};

struct Settings {
    int seconds = 20;
    int runs = 5;
    int settle = 3;
};

std::optional<Sample> measure(const std::string& program, const XServer& x, const Settings& settings,
                              bool xdotool) {
    ChildEnvironment env(x.display);
    int out = -1;
    std::vector<std::string> argv{program};
    if (!xdotool) argv.push_back("--warp-pointer");
    const pid_t pid = spawn(argv, env.envp(), &out);
    if (pid <= 0) return std::nullopt;
    const std::optional<std::string> ready = readLine(out, 60);
    close(out);
    int px = 0, py = 0;
    if (!ready || std::sscanf(ready->c_str(), "ready %d %d", &px, &py) != 2) {
        std::fprintf(stderr, "%s: %s did not report its window\n", kName, program.c_str());
        stop(pid);
        return std::nullopt;
    }
    if (xdotool) {
        const pid_t mover = spawn({"xdotool", "mousemove", std::to_string(px), std::to_string(py)}, env.envp(),
                                  nullptr);
        if (mover > 0) waitpid(mover, nullptr, 0);
    }
    sleepSeconds(settings.settle);

    const long long t0 = monotonicNs();
    const long long p0 = cpuNs(pid);
    const long long x0 = cpuNs(x.pid);
    sleepSeconds(settings.seconds);
    const long long p1 = cpuNs(pid);
    const long long x1 = cpuNs(x.pid);
    const long long t1 = monotonicNs();
    const bool alive = waitpid(pid, nullptr, WNOHANG) == 0;
    stop(pid);
    if (!alive || p0 < 0 || p1 < 0 || x0 < 0 || x1 < 0) {
        std::fprintf(stderr, "%s: %s or the X server ended during the measurement\n", kName, program.c_str());
        return std::nullopt;
    }
    const double wallS = static_cast<double>(t1 - t0) * 1e-9;
    return Sample{static_cast<double>(p1 - p0) * 1e-6 / wallS, static_cast<double>(x1 - x0) * 1e-6 / wallS};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

[[noreturn]] void badArgument(const std::string& message) {
    std::fprintf(stderr, "%s: %s (usage: %s [--seconds N] [--runs N] [--settle N])\n", kName, message.c_str(),
                 kName);
    std::exit(2);
}

int wholeNumber(const std::string& option, const char* text, int low, int high) {
    if (!text) badArgument(option + " needs a value");
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])) || value < low ||
        value > high)
        badArgument(option + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                    ", not '" + text + "'");
    return static_cast<int>(value);
}

Settings parse(int argc, char* argv[]) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--seconds") s.seconds = wholeNumber(arg, value, 1, 3600);
        else if (arg == "--runs") s.runs = wholeNumber(arg, value, 1, 100);
        else if (arg == "--settle") s.settle = wholeNumber(arg, value, 0, 600);
        else badArgument("unknown argument '" + arg + "'");
        ++i;
    }
    return s;
}

}  // namespace

int main(int argc, char* argv[]) {
    const Settings settings = parse(argc, argv);
    const std::string game = PANOLY_BENCH_ROLLING_GAME;
    const std::string bare = PANOLY_BENCH_ROLLING_BARE;
    if (!onPath("Xvfb")) {
        std::fprintf(stderr, "%s: Xvfb is not installed (tools/setup.sh installs it)\n", kName);
        return 1;
    }
    const bool xdotool = onPath("xdotool");
    const std::optional<XServer> x = startXvfb();
    if (!x) return 1;

    std::printf("CPU while a person's die rolls: the game against a bare window with the same 100 ms repaint,\n"
                "xcb on Xvfb %s, the pointer on the die (%s); %d runs of %d s each after %d s to settle.\n"
                "CPU in ms per second of the program (all threads) and of the X server, from schedstat.\n\n",
                x->display.c_str(), xdotool ? "xdotool" : "warped by the window", settings.runs, settings.seconds,
                settings.settle);
    std::printf("%-4s %9s %9s %9s   %9s %9s %9s   %9s\n", "run", "bare", "X", "total", "game", "X", "total",
                "game/bare");

    std::vector<double> ratios;
    for (int run = 1; run <= settings.runs; ++run) {
        std::optional<Sample> bareSample, gameSample;
        const bool bareFirst = run % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            if ((k == 0) == bareFirst) bareSample = measure(bare, *x, settings, xdotool);
            else gameSample = measure(game, *x, settings, xdotool);
        }
        if (!bareSample || !gameSample || bareSample->total() <= 0) {
            std::printf("%-4d (no usable pair)\n", run);
            continue;
        }
        const double ratio = gameSample->total() / bareSample->total();
        ratios.push_back(ratio);
        std::printf("%-4d %9.2f %9.2f %9.2f   %9.2f %9.2f %9.2f   %9.3f\n", run, bareSample->programMsPerS,
                    bareSample->serverMsPerS, bareSample->total(), gameSample->programMsPerS,
                    gameSample->serverMsPerS, gameSample->total(), ratio);
        std::fflush(stdout);
    }
    stop(x->pid);
    if (ratios.empty()) {
        std::fprintf(stderr, "%s: no usable runs\n", kName);
        return 1;
    }
    std::string all;
    for (double r : ratios) all += (all.empty() ? "" : " ") + std::to_string(r).substr(0, 5);
    const double m = median(ratios);
    std::printf("\nratios: %s\nmedian game/bare: %.3f (goal <= 1.05: %s)\n", all.c_str(), m,
                m <= 1.05 ? "met" : "NOT MET");
    return 0;
}
