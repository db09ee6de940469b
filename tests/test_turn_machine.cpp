// Nothing can get stuck: a bounded exhaustive search of the turn machine.
// From every configuration of one to four players, each a person or the
// computer, and from a few positions that reach every kind of throw (no
// piece out, pieces blocked by their own, pieces that overshoot the home,
// the last piece before home), every user action and every timer tick is
// tried in every order up to a depth. The die's face and the computer's
// choice of piece are branched on, not drawn. Every reachable state must keep
// the invariants and have a way forward unless the game has ended on the
// podium or the panel is open; a failure prints the path to the state.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <stdexcept>
#include <set>
#include <unordered_set>

#include "game_door.h"
#include "game_invariants.h"
#include "hra.h"
#include "scripted_random.h"
#include "virtual_clock.h"

namespace panoly::testing {
namespace {

// The die shows one chosen face while it rolls; the computer's piece search
// draws the chosen piece.
// Should the chosen piece not be offered, the search still meets every
// piece of the player in turn, so it ends whenever one is.
struct ChosenRandom final : RandomSource {
    double die = rFor(3, 1, 5);
    double pick = 0.5;
    bool picking = false;
    int draws = 0;
    double next() override {
        if (!picking) return die;
        return draws++ == 0 ? pick : (draws % 8) / 8.0 + 1.0 / 16;
    }
};

enum class Op { Throw, Click, NewGame, Start, StartSwapped, Wait, WaitHalf };

struct Step {
    Op op;
    int a = 0;  // face thrown, piece clicked, face for the computer's throw
    int b = 0;  // piece the computer picks
};

std::string describe(const Step& s) {
    switch (s.op) {
    case Op::Throw: return "person throws " + std::to_string(s.a);
    case Op::Click: return "click piece " + std::to_string(s.a);
    case Op::NewGame: return "New game";
    case Op::Start: return "START";
    case Op::StartSwapped: return "START with the player on turn's computer box flipped";
    case Op::Wait: return "wait for the next one-shot tick (face " + std::to_string(s.a) + ", pick " +
                          std::to_string(s.b) + ")";
    case Op::WaitHalf: return "wait 500 ms (face " + std::to_string(s.a) + ", pick " + std::to_string(s.b) + ")";
    }
    return "?";
}

struct Root {
    int players;
    unsigned computers;  // bit p-1: player p is the computer
    int layout;          // kLayouts
};

constexpr int kLayouts = 3;


// One game, rebuilt from its root and replayed step by step.
class Machine {
public:
    explicit Machine(const Root& root) : hra_(random_) {
        hra_.attachTimers(clock_);
        hra_.mnuNovaHra_Click();
        hra_.clickPlayerCount(root.players);
        for (int p = 1; p <= kPlayers; ++p)
            if (root.computers >> (p - 1) & 1u) hra_.clickComputerBox(p);
        hra_.clickStarter(1);
        hra_.cmdStart_Click();
        layOut(root);
    }

    Hra& hra() { return hra_; }

    void apply(const Step& s) {
        switch (s.op) {
        case Op::Throw:
            // Thrown as soon as the die has ticked to the face. Only the
            // blink can tick with it: nothing else runs while a person's die
            // is live.
            random_.die = rFor(s.a, 1, 5);
            if (hra_.personMayThrow()) clock_.advance(clock_.dueOf(hra_.tmrKostka()) - clock_.now());
            hra_.clickDie();
            random_.die = rFor(3, 1, 5);
            break;
        case Op::Click: hra_.clickPiece(s.a); break;
        case Op::NewGame: hra_.mnuNovaHra_Click(); break;
        case Op::Start: hra_.cmdStart_Click(); break;
        case Op::StartSwapped: hra_.clickComputerBox(hra_.state().NaTahu); hra_.cmdStart_Click(); break;
        case Op::Wait:
        case Op::WaitHalf: {
            random_.die = rFor(s.a, 1, 5);
            const int p = hra_.state().NaTahu;
            random_.pick = s.b >= firstPiece(p) && s.b <= lastPiece(p) ? rFor(s.b, 4 * p - 3, 4 * p - 1) : 0.5;
            if (s.op == Op::WaitHalf) {
                const std::int64_t until = clock_.now() + 500;
                while (clock_.nextDue() >= 0 && clock_.nextDue() <= until) tick();
                clock_.advance(until - clock_.now());
            } else {
                for (int i = 0; i < 100 && clock_.nextDue() >= 0 && !tick(); ++i) {
                }
            }
            random_.die = rFor(3, 1, 5);
            break;
        }
        }
    }

    // Everything that decides what can happen next. The die's face counts
    // only while it stands; the blink and the die's phase never matter.
    std::string key() const {
        const GameState& s = hra_.state();
        std::string k;
        auto put = [&k](int v) { k.push_back(static_cast<char>(v + 64)); };
        for (int j = 1; j <= kPieces; ++j) {
            put(s.Pozice[j]);
            put(s.PresCtyricet[j] * 2 + s.ZaSedmou[j]);
            put(hra_.board().piece(j).enabled);
        }
        for (int p = 1; p <= kPlayers; ++p) put(s.Hraci[p][0] * 2 + s.Hraci[p][1]);
        put(s.PocetHracu);
        put(s.NaTahu);
        put(hra_.tmrKostka().running() ? 0 : s.Hod);
        put(s.PocetHodu);
        put(hra_.board().dieEnabled());
        put(hra_.panel().visible());
        for (int p = 1; p <= kPlayers; ++p) put(hra_.panel().computer(p));
        put(hra_.gameOver());
        put(hra_.tmrKostka().running());
        for (const Timer* t : {&hra_.tmrCekaniKostky(), &hra_.tmrPCKostka(), &hra_.tmrHraPC()}) {
            const std::int64_t due = clock_.dueOf(*t);
            k += due < 0 ? "-" : std::to_string(due - clock_.now());
            k += ',';
        }
        return k;
    }

    // The steps worth trying here: every face for a person's throw, every
    // offered piece and a piece that is not, New game or START, and the
    // ticks to come with every face and every pick they may meet.
    std::vector<Step> choices() const {
        std::vector<Step> out;
        const GameState& s = hra_.state();
        if (hra_.board().dieEnabled())
            for (int f = 1; f <= 6; ++f) out.push_back({Op::Throw, f});
        bool notOffered = false;
        for (int k = 1; k <= 4 * s.PocetHracu; ++k) {
            if (hra_.board().piece(k).enabled) {
                out.push_back({Op::Click, k});
            } else if (!notOffered && ownerOf(k) == s.NaTahu) {
                out.push_back({Op::Click, k});
                notOffered = true;
            }
        }
        if (hra_.panel().visible()) {
            out.push_back({Op::Start});
            out.push_back({Op::StartSwapped});
        } else {
            out.push_back({Op::NewGame});
        }
        const bool throwComing = hra_.tmrPCKostka().running();
        const bool moveComing = hra_.tmrHraPC().running();
        if (throwComing || moveComing || hra_.tmrCekaniKostky().running()) {
            std::vector<int> picks{0};
            if (moveComing) {
                picks.clear();
                for (int k = firstPiece(s.NaTahu); k <= lastPiece(s.NaTahu); ++k)
                    if (hra_.board().piece(k).enabled) picks.push_back(k);
                if (picks.empty()) picks.push_back(0);
            }
            const int firstFace = throwComing ? 1 : 3, lastFace = throwComing ? 6 : 3;
            for (int f = firstFace; f <= lastFace; ++f) {
                for (int k : picks) {
                    out.push_back({Op::Wait, f, k});
                    out.push_back({Op::WaitHalf, f, k});
                }
            }
        }
        return out;
    }

private:
    // Runs the next due tick; whether it was a one-shot's (the pause, the
    // computer's throw or its move). Each stops itself as it ticks, so a
    // one-shot due now that is no longer due now has ticked. The computer's
    // move draws the chosen piece; nothing else ticks with it, as no die
    // rolls while its move is pending.
    bool tick() {
        const std::int64_t next = clock_.nextDue();
        const std::array<const Timer*, 3> oneShots{&hra_.tmrCekaniKostky(), &hra_.tmrPCKostka(), &hra_.tmrHraPC()};
        std::array<bool, 3> due{};
        for (std::size_t i = 0; i < oneShots.size(); ++i) due[i] = clock_.dueOf(*oneShots[i]) == next;
        random_.picking = due[2];
        random_.draws = 0;
        clock_.step();
        random_.picking = false;
        for (std::size_t i = 0; i < oneShots.size(); ++i)
            if (due[i] && clock_.dueOf(*oneShots[i]) != next) return true;
        return false;
    }

    // Lays out the pieces of every player taking part.
    void layOut(const Root& root) {
        PositionBuilder at = PositionBuilder::from(hra_);
        for (int p = 1; p <= root.players; ++p) {
            std::array<int, 4> d{};  // distance along the way round, -1 in the base
            switch (root.layout) {
            case 0: d = {-1, -1, -1, -1}; break;           // all in the base
            case 1: d = {43, 42, 41, 37}; break;           // the last piece three short of home
            default: d = {0, 5, 39, -1}; break;            // start square taken, one far on, one in the base
            }
            for (int i = 0; i < 4; ++i) {
                const int k = 4 * p - 3 + i;
                at.piece(k, d[i] < 0 ? 0 : positionAt(p, d[i]));
            }
        }
        if (const std::string broken = at.enter(hra_); !broken.empty()) throw std::logic_error(broken);
    }

    VirtualClock clock_;
    ChosenRandom random_;
    Hra hra_;
};

struct Node {
    Root root;
    std::vector<Step> path;
};

std::string pathText(const Node& n) {
    std::string out = "players " + std::to_string(n.root.players) + ", computers mask " +
                      std::to_string(n.root.computers) + ", layout " + std::to_string(n.root.layout) + "\n";
    for (std::size_t i = 0; i < n.path.size(); ++i) out += "  " + std::to_string(i) + ": " + describe(n.path[i]) + "\n";
    return out;
}

std::unique_ptr<Machine> rebuild(const Node& n) {
    auto m = std::make_unique<Machine>(n.root);
    for (const Step& s : n.path) m->apply(s);
    return m;
}

struct Explored {
    std::size_t states = 0;
    std::string failure;
};

// Breadth first to the depth bound; each state is checked once.
Explored explore(const Root& root, std::size_t depth) {
    Explored result;
    std::unordered_set<std::string> seen;
    std::deque<Node> queue;
    {
        Node start{root, {}};
        auto m = rebuild(start);
        seen.insert(m->key());
        queue.push_back(start);
    }
    while (!queue.empty()) {
        const Node node = std::move(queue.front());
        queue.pop_front();
        ++result.states;
        auto m = rebuild(node);
        if (std::string broken = brokenInvariant(m->hra()); !broken.empty()) {
            result.failure = "\"" + broken + "\" after\n" + pathText(node);
            return result;
        }
        const bool settled = m->hra().gameOver() || m->hra().panel().visible();
        const std::string here = m->key();
        bool forward = false;
        for (const Step& step : m->choices()) {
            Node next{root, node.path};
            next.path.push_back(step);
            auto n = rebuild(next);
            const std::string key = n->key();
            if (key != here && step.op != Op::NewGame) forward = true;
            if (node.path.size() < depth && seen.insert(key).second) queue.push_back(std::move(next));
        }
        if (!settled && !forward) {
            result.failure = "no way forward after\n" + pathText(node);
            return result;
        }
    }
    return result;
}

// Deep enough for a throw, a pause, the computer's throw and move, New game
// and START to meet in every order; larger tables of players get fewer steps.
// A sanitizer build runs the same search less deep.
#ifndef PANOLY_TURN_MACHINE_DEPTH
#define PANOLY_TURN_MACHINE_DEPTH 8
#endif
std::size_t depthFor(int players) { return PANOLY_TURN_MACHINE_DEPTH + (players <= 2 ? 1 : 0) - (players == 4 ? 1 : 0); }

class TurnMachine : public ::testing::TestWithParam<int> {};

TEST_P(TurnMachine, NeverGetsStuck) {
    const int players = GetParam();
    std::size_t states = 0;
    for (unsigned computers = 0; computers < (1u << players); ++computers) {
        for (int layout = 0; layout < kLayouts; ++layout) {
            const Explored e = explore({players, computers, layout}, depthFor(players));
            ASSERT_TRUE(e.failure.empty()) << e.failure;
            states += e.states;
        }
    }
    std::printf("%d player(s): %zu states explored to depth %zu\n", players, states, depthFor(players));
    RecordProperty("states", static_cast<int>(states));
}

INSTANTIATE_TEST_SUITE_P(Players, TurnMachine, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace panoly::testing
