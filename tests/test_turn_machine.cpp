// Nothing can get stuck: a bounded exhaustive search of the turn machine.
// From every configuration of one to four players, each a person or the
// computer, and from a few positions that reach every kind of throw (no
// piece out, pieces blocked by their own, pieces that overshoot the home,
// the last piece before home), every user action (a throw, a click on any
// piece, New game, every option and box of the open panel and a name typed
// into it, START and Escape) and every timer tick is tried in every order up to a depth. An
// edit of the panel changes nothing behind it and nothing behind it changes
// the panel, so edits are tried right before the START or Escape that reads
// them, which meets every order of them with the ticks. The die's face and
// the computer's choice of piece are branched on, not drawn.
// Every reachable state must keep the invariants and have a way forward
// unless the game has ended on the podium or the panel is open; a failure
// prints the path to the state. Each configuration of players is a test of
// its own, so ctest runs them side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <stdexcept>
#include <set>
#include <string_view>
#include <unordered_map>

#include "position_builder.h"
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

enum class Op { Throw, Click, NewGame, Start, StartSwapped, Escape, EditThenStart, EditThenEscape, Wait, WaitHalf };

// An edit of the open panel: another number of players, another starting
// option, a computer box ticked, a name typed, or the last player picked to
// start and then one player fewer (a START the game refuses).
enum Edit { kCount, kStarter, kBox, kName, kStarterThenFewer };

struct Step {
    Op op;
    int a = 0;  // face thrown, piece clicked, face for the computer's throw, the edit
    int b = 0;  // piece the computer picks, the edit's option or box
};

std::string editText(int edit, int target) {
    switch (edit) {
    case kCount: return "pick " + std::to_string(target) + " players";
    case kStarter: return "pick starter " + std::to_string(target);
    case kBox: return "tick computer box " + std::to_string(target);
    case kName: return "type a name into box " + std::to_string(target);
    default: return "pick starter " + std::to_string(target) + ", then " + std::to_string(target - 1) + " players";
    }
}

std::string describe(const Step& s) {
    switch (s.op) {
    case Op::Throw: return "person throws " + std::to_string(s.a);
    case Op::Click: return "click piece " + std::to_string(s.a);
    case Op::NewGame: return "New game";
    case Op::Start: return "START";
    case Op::StartSwapped: return "START with the player on turn's computer box flipped";
    case Op::Escape: return "Escape";
    case Op::EditThenStart: return editText(s.a, s.b) + ", then START";
    case Op::EditThenEscape: return editText(s.a, s.b) + ", then Escape";
    case Op::Wait: return "wait for the next one-shot tick (face " + std::to_string(s.a) + ", pick " +
                          std::to_string(s.b) + ")";
    case Op::WaitHalf: return "wait 500 ms (face " + std::to_string(s.a) + ", pick " + std::to_string(s.b) + ")";
    }
    return "?";
}

// A state's key: a few dozen bytes, kept without an allocation.
struct Key {
    std::array<char, 64> bytes{};
    std::uint8_t size = 0;
    std::string_view view() const { return {bytes.data(), size}; }
    bool operator==(const Key& other) const { return view() == other.view(); }
};
struct KeyHash {
    std::size_t operator()(const Key& k) const { return std::hash<std::string_view>{}(k.view()); }
};

// The steps from a root, kept without an allocation: the depth is small.
struct Path {
    std::array<Step, 12> steps{};
    std::uint8_t size = 0;
    const Step* begin() const { return steps.data(); }
    const Step* end() const { return steps.data() + size; }
    void push_back(const Step& s) { steps.at(size++) = s; }
};

struct Root {
    int players;
    unsigned computers;  // bit p-1: player p is the computer
    int layout;          // kLayouts
};

constexpr int kLayouts = 3;


// One game, built from its root and replayed step by step, or copied from
// another to try a step on. It listens to the game for what decides
// Escape's outcome and is seen nowhere else: whether the game went on
// behind the open panel.
class Machine final : public GameEvents {
public:
    explicit Machine(const Root& root, bool checkRoot = true) : hra_(random_) {
        hra_.attachTimers(clock_);
        hra_.addListener(*this);
        hra_.mnuNovaHra_Click();
        hra_.clickPlayerCount(root.players);
        for (int p = 1; p <= kPlayers; ++p)
            if (root.computers >> (p - 1) & 1u) hra_.clickComputerBox(p);
        hra_.clickStarter(1);
        hra_.cmdStart_Click();
        layOut(root, checkRoot);
    }

    // A game of its own where `other` stands, its clock and its random
    // source too: a branch of the search.
    explicit Machine(const Machine& other)
        : random_(other.random_), hra_(other.hra_, random_), held_(other.held_), asOpened_(other.asOpened_) {
        hra_.attachTimers(clock_);
        clock_.copySchedule(other.clock_, other.hra_.timers(), hra_.timers());
        hra_.addListener(*this);
    }
    Machine& operator=(const Machine&) = delete;

    // The game went on behind the panel: what New game held is forgotten.
    void dieLive(int) override { held_ = 0; }
    void thrown(const ThrowEvent&) override { held_ = 0; }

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
        case Op::NewGame: {
            // What Escape gives back: the die rolling or the offered pieces.
            unsigned held = 1u | (hra_.dieRolling() ? 2u : 0u);
            for (int k = 1; k <= kPieces; ++k)
                if (hra_.board().piece(k).enabled) held |= 1u << (k + 1);
            if (held_ == 0) held_ = held;
            if (!hra_.panel().visible()) asOpened_ = panelValues();
            hra_.mnuNovaHra_Click();
            break;
        }
        case Op::Start: hra_.cmdStart_Click(); break;
        case Op::StartSwapped: hra_.clickComputerBox(hra_.state().NaTahu); hra_.cmdStart_Click(); break;
        case Op::Escape: hra_.closePanel(); held_ = 0; break;
        case Op::EditThenStart:
            edit(s.a, s.b);
            hra_.cmdStart_Click();
            break;
        case Op::EditThenEscape:
            edit(s.a, s.b);
            hra_.closePanel();
            held_ = 0;
            break;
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

    // Everything that decides what can happen next, packed a byte a value.
    // The die's face counts only while it stands; the blink and the die's
    // phase never matter. While the panel is open, what Escape gives back
    // counts too: what New game held and the panel as it found it.
    Key key() const {
        const GameState& s = hra_.state();
        const Board& board = hra_.board();
        const SetupPanel& panel = hra_.panel();
        Key k;
        auto put = [&k](int v) { k.bytes[k.size++] = static_cast<char>(v); };
        for (int j = 1; j <= kPieces; ++j)
            put(s.Pozice[j] | (s.PresCtyricet[j] & 64) | (s.ZaSedmou[j] & 128));
        unsigned offered = 0;
        for (int j = 1; j <= kPieces; ++j)
            if (board.piece(j).enabled) offered |= 1u << j;
        put(static_cast<int>(offered >> 1));
        put(static_cast<int>(offered >> 9));
        for (int p = 1; p <= kPlayers; ++p) put(s.Hraci[p][0] * 2 + s.Hraci[p][1]);
        put(s.PocetHracu * 8 + s.NaTahu);
        put(hra_.tmrKostka().running() ? 0 : s.Hod);
        put(s.PocetHodu);
        put(board.dieEnabled() | panel.visible() << 1 | hra_.gameOver() << 2 | hra_.tmrKostka().running() << 3);
        put(panelValues());
        put(panelValues() >> 8);
        if (panel.visible()) {
            for (int shift = 0; shift < 32; shift += 8) put(static_cast<int>(held_ >> shift));
            put(asOpened_);
            put(asOpened_ >> 8);
        }
        for (const Timer* t : {&hra_.tmrCekaniKostky(), &hra_.tmrPCKostka(), &hra_.tmrHraPC()}) {
            const std::int64_t due = clock_.dueOf(*t);
            const std::int64_t left = due < 0 ? 0 : due - clock_.now() + 1;  // at most a second and one
            put(static_cast<int>(left & 255));
            put(static_cast<int>(left >> 8));
        }
        return k;
    }

    // The steps worth trying here: the ticks to come with every face and
    // every pick they may meet, every face for a person's throw, every
    // offered piece and a piece that is not, New game, and on the open panel
    // START and Escape, each also after every edit.
    std::vector<Step> choices() const {
        std::vector<Step> out;
        const GameState& s = hra_.state();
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
        const SetupPanel& panel = hra_.panel();
        if (panel.visible()) {
            out.push_back({Op::Start});
            out.push_back({Op::StartSwapped});
            out.push_back({Op::Escape});
            std::vector<std::pair<int, int>> edits;
            for (int i = 1; i <= kPlayers; ++i)
                if (panel.playerCountEnabled(i) && panel.playerCount() != i) edits.push_back({kCount, i});
            for (int i = 0; i <= kPlayers; ++i)
                if (panel.starterEnabled(i) && panel.starter() != i) edits.push_back({kStarter, i});
            for (int p = 1; p <= kPlayers; ++p)
                if (panel.computerEnabled(p)) edits.push_back({kBox, p});
            // A name changes no more than a label: one box stands for all.
            if (panel.nameEnabled(1)) edits.push_back({kName, 1});
            for (const auto& [edit, target] : edits) {
                out.push_back({Op::EditThenStart, edit, target});
                out.push_back({Op::EditThenEscape, edit, target});
            }
            const int count = panel.playerCount();
            if (count > 1 && panel.starterEnabled(count)) out.push_back({Op::EditThenStart, kStarterThenFewer, count});
        } else {
            out.push_back({Op::NewGame});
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
    void layOut(const Root& root, bool check) {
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
        // The root is checked once; its rebuilds enter the same position.
        if (!check) {
            hra_.enter(at.position());
        } else if (const std::string broken = at.enter(hra_); !broken.empty()) {
            throw std::logic_error(broken);
        }
    }

    void edit(int kind, int target) {
        switch (kind) {
        case kCount: hra_.clickPlayerCount(target); break;
        case kStarter: hra_.clickStarter(target); break;
        case kBox: hra_.clickComputerBox(target); break;
        case kName: hra_.typeName(target, "Eva"); break;
        default:
            hra_.clickStarter(target);
            hra_.clickPlayerCount(target - 1);
            break;
        }
    }

    // The panel's values that START reads: the number of players, who
    // starts and the computer boxes.
    int panelValues() const {
        const SetupPanel& panel = hra_.panel();
        int v = panel.playerCount() | panel.starter() << 3;
        for (int p = 1; p <= kPlayers; ++p) v |= panel.computer(p) << (5 + p);
        return v;
    }

    VirtualClock clock_;
    ChosenRandom random_;
    Hra hra_;
    // What New game held of the running game (bit 0 that it holds, bit 1
    // the die rolling, bit k+1 piece k offered), as the game keeps it until
    // the game goes on behind the panel or the panel closes; 0 for nothing.
    unsigned held_ = 0;
    int asOpened_ = 0;  // panelValues() as New game found the panel
};

struct Node {
    Root root;
    Path path;
};

std::string pathText(const Node& n) {
    std::string out = "players " + std::to_string(n.root.players) + ", computers mask " +
                      std::to_string(n.root.computers) + ", layout " + std::to_string(n.root.layout) + "\n";
    for (std::size_t i = 0; i < n.path.size; ++i)
        out += "  " + std::to_string(i) + ": " + describe(n.path.steps[i]) + "\n";
    return out;
}

// A rebuild enters the root's position unchecked: its first build checked it.
std::unique_ptr<Machine> rebuild(const Node& n, bool checkRoot = false) {
    auto m = std::make_unique<Machine>(n.root, checkRoot);
    for (const Step& s : n.path) m->apply(s);
    return m;
}

struct Explored {
    std::size_t states = 0;
    std::string failure;
};

// Every state met, with the most steps it had left when it was queued. A
// state met again with no more steps left has nothing new below it: START
// leads every layout of a table to the same states, which are searched once.
using Seen = std::unordered_map<Key, std::size_t, KeyHash>;

// Queues a state unless it was met before with as many steps left.
bool firstWith(Seen& seen, const Key& key, std::size_t left) {
    const auto [it, fresh] = seen.try_emplace(key, left);
    if (fresh) return true;
    if (it->second >= left) return false;
    it->second = left;
    return true;
}

// Breadth first to the depth bound; each state is checked once. A state at
// the bound only needs one step that leads somewhere.
Explored explore(const Root& root, std::size_t depth, Seen& seen) {
    Explored result;
    std::deque<Node> queue;
    {
        Node start{root, {}};
        auto m = rebuild(start, true);
        if (firstWith(seen, m->key(), depth)) queue.push_back(start);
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
        const bool atBound = node.path.size >= depth;
        if (atBound && settled) continue;
        const Key here = m->key();
        bool forward = false;
        const std::vector<Step> choices = m->choices();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const Step& step = choices[i];
            Node next{root, node.path};
            next.path.push_back(step);
            // Each step is taken on a copy of this state's game, the last
            // on the game itself, which is not needed after it.
            std::unique_ptr<Machine> n = i + 1 == choices.size() ? std::move(m) : std::make_unique<Machine>(*m);
            n->apply(step);
            const Key key = n->key();
            if (key != here && step.op != Op::NewGame) forward = true;
            if (atBound) {
                if (forward) break;
                continue;
            }
            if (firstWith(seen, key, depth - next.path.size)) queue.push_back(std::move(next));
        }
        if (!settled && !forward) {
            result.failure = "no way forward after\n" + pathText(node);
            return result;
        }
    }
    return result;
}

// Deep enough for a throw, a pause, the computer's throw and move, New game,
// the panel's edits, START and Escape to meet in every order; larger tables
// of players get fewer steps. A sanitizer build runs the same search less
// deep.
#ifndef PANOLY_TURN_MACHINE_DEPTH
#define PANOLY_TURN_MACHINE_DEPTH 8
#endif
std::size_t depthFor(int players) { return PANOLY_TURN_MACHINE_DEPTH + (players <= 2 ? 1 : 0) - (players == 4 ? 1 : 0); }

// One configuration: the number of players and which of them the computer
// plays (bit p-1 for player p).
struct Table {
    int players;
    unsigned computers;
};

std::vector<Table> everyTable() {
    std::vector<Table> out;
    for (int players = 1; players <= kPlayers; ++players)
        for (unsigned computers = 0; computers < (1u << players); ++computers) out.push_back({players, computers});
    return out;
}

std::string tableName(const ::testing::TestParamInfo<Table>& info) {
    std::string name = std::to_string(info.param.players) + "players_";
    for (int p = 1; p <= info.param.players; ++p) name += (info.param.computers >> (p - 1) & 1u) ? 'C' : 'P';
    return name;
}

class TurnMachine : public ::testing::TestWithParam<Table> {};

TEST_P(TurnMachine, NeverGetsStuck) {
    const Table table = GetParam();
    std::size_t states = 0;
    Seen seen;
    for (int layout = 0; layout < kLayouts; ++layout) {
        const Explored e = explore({table.players, table.computers, layout}, depthFor(table.players), seen);
        ASSERT_TRUE(e.failure.empty()) << e.failure;
        states += e.states;
    }
    std::printf("%s: %zu states explored to depth %zu\n", tableName({table, 0}).c_str(), states,
                depthFor(table.players));
    RecordProperty("states", static_cast<int>(states));
}

INSTANTIATE_TEST_SUITE_P(Tables, TurnMachine, ::testing::ValuesIn(everyTable()), tableName);

}  // namespace
}  // namespace panoly::testing
