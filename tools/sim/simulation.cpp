// Simulator and TraceWriter.
#include "simulation.h"

#include <ostream>

namespace panoly::sim {

namespace {
constexpr std::int64_t kLimitMs = 3'600'000;  // an hour of play: far beyond any game
}

Simulator::Simulator(std::uint64_t seed)
    : random_(seed, [this] {
          ++draws_;
          return now();
      }) {}

Simulator::Result Simulator::play(int players, GameEvents* events) {
    VirtualClock clock;
    clock_ = &clock;
    Hra hra(random_);
    hra.attachTimers(clock);
    if (events) hra.addListener(*events);

    hra.mnuNovaHra_Click();
    hra.clickPlayerCount(players);
    for (int p = 1; p <= players; ++p) hra.clickComputerBox(p);
    hra.clickStarter(0);
    hra.cmdStart_Click();
    while (!hra.gameOver() && clock.now() < kLimitMs && clock.step()) {
    }
    Result result{clock.now(), hra.gameOver()};
    hra.mnuKonec_Click();
    clock_ = nullptr;
    return result;
}

void TraceWriter::head(const char* ev) {
    out_ << "{\"game\":" << game_ << ",\"t\":" << sim_.now() << ",\"ev\":\"" << ev << '"';
}

void TraceWriter::started(int players, int first) {
    head("start");
    out_ << ",\"players\":" << players << ",\"first\":" << first << "}\n";
}

void TraceWriter::thrown(const ThrowEvent& thrown) {
    head("throw");
    out_ << ",\"player\":" << thrown.player << ",\"hod\":" << thrown.hod << ",\"offered\":[";
    for (int i = 0; i < thrown.count; ++i) out_ << (i ? "," : "") << thrown.offers[i].piece;
    out_ << "]}\n";
}

void TraceWriter::moved(const MoveEvent& m) {
    head("move");
    out_ << ",\"player\":" << m.player << ",\"piece\":" << m.piece << ",\"from\":" << m.from << ",\"to\":" << m.to
         << ",\"captured\":" << m.captured << ",\"pres\":" << (m.pres ? "true" : "false")
         << ",\"za7\":" << (m.za7 ? "true" : "false") << "}\n";
}

void TraceWriter::turnPassed(int player) {
    head("turn");
    out_ << ",\"player\":" << player << "}\n";
}

void TraceWriter::ended(const std::array<int, 4>& places) {
    head("end");
    out_ << ",\"places\":[" << places[0] << ',' << places[1] << ',' << places[2] << ',' << places[3] << "]}\n";
}

}  // namespace panoly::sim
