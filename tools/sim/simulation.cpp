// Simulator and TraceWriter.
#include "simulation.h"

#include <ostream>

#include "game_state.h"
#include "moves.h"
#include "pace.h"

namespace panoly::sim {

Simulator::Simulator(std::uint64_t seed)
    : random_(seed, [this] {
          ++draws_;
          return now_;
      }) {}

// The pace of the game's timers: once the die comes live it ticks every
// kDieTickMs, and the computer throws kComputerDelayMs after, before a tick
// due at the same moment (its timer was started before the die's last
// tick), with the face of the last tick. It moves kComputerDelayMs after
// its throw; after a 6 that moved, or the move that passes the turn, the
// next die comes live at once; after a throw that moves nothing, kPauseMs
// later.
constexpr int kTicksBeforeTheThrow = (kComputerDelayMs - 1) / kDieTickMs;
static_assert(kTicksBeforeTheThrow >= 1, "the die shows a face before the computer throws it");

GameResult Simulator::play(int players, GameEvents* events) {
    now_ = 0;
    GameState s;
    s.PocetHracu = static_cast<i16>(players);
    for (int p = 1; p <= players; ++p) s.Hraci[p][1] = 1;
    s.NaTahu = randomStarter(s.PocetHracu, random_);
    if (events) events->started(players, s.NaTahu);

    std::int64_t live = 0;  // when the die of the player on turn came live
    while (live < kGameLimitMs) {
        // Nobody watches the die here: of its faces only the last one, the
        // throw, is worked out; the others move the generator on at their
        // times all the same.
        for (int tick = 1; tick < kTicksBeforeTheThrow; ++tick) {
            now_ = live + tick * kDieTickMs;
            random_.discard();
        }
        now_ = live + kTicksBeforeTheThrow * kDieTickMs;
        s.Hod = NahodneCislo(1, 5, random_);
        now_ = live + kComputerDelayMs;
        ++s.PocetHodu;
        const ThrowVerdict verdict = judgeThrow(s);
        if (events) events->thrown(describeThrow(s, verdict.offered));

        if (verdict.offered != 0) {
            s.PocetHodu = 0;
            now_ += kComputerDelayMs;
            const MoveEvent move = movePiece(s, computerPick(s.NaTahu, verdict.offered, random_));
            if (events) events->moved(move);
            live = now_;
            if (s.Hod == 6) continue;
        } else {
            live = now_ + kPauseMs;
            if (verdict.throwAgain) continue;
        }
        if (!passTurn(s)) {
            const std::array<int, 4> places = settlePlaces(s);
            if (events) events->ended(places);
            return {now_, true};
        }
        if (events) events->turnPassed(s.NaTahu);
    }
    return {now_, false};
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
