// The simulator plays by the game's own rules at the game's pace: the same
// seed gives the same games, its trace follows the game's timing rules, and
// it plays, event for event and draw for draw, the games the program's Hra
// plays on a virtual clock and the rules told as a plain loop play.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "clocked_game.h"
#include "game_invariants.h"
#include "plain_game.h"
#include "simulation.h"

namespace panoly::sim {
namespace {

std::string trace(std::uint64_t seed, int players, int games) {
    std::ostringstream out;
    Simulator sim(seed);
    TraceWriter writer(out, sim);
    for (int g = 0; g < games; ++g) {
        writer.setGame(g);
        EXPECT_TRUE(sim.play(players, &writer).finished);
    }
    return out.str();
}

TEST(Simulator, TheSameSeedPlaysTheSameGames) {
    EXPECT_EQ(trace(42, 3, 3), trace(42, 3, 3));
    EXPECT_NE(trace(42, 3, 1), trace(43, 3, 1));
}

struct Event {
    std::int64_t t;
    std::string ev;
    std::map<std::string, std::string> fields;
};

std::vector<Event> parse(const std::string& text) {
    std::vector<Event> out;
    std::istringstream in(text);
    std::string line;
    const std::regex field("\"(\\w+)\":(\\[[^\\]]*\\]|\"[^\"]*\"|[-\\w]+)");
    while (std::getline(in, line)) {
        Event e;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), field); it != std::sregex_iterator(); ++it)
        {
            std::string value = (*it)[2];
            if (value.front() == '"') value = value.substr(1, value.size() - 2);
            e.fields[(*it)[1]] = value;
        }
        e.t = std::stoll(e.fields.at("t"));
        e.ev = e.fields.at("ev");
        out.push_back(e);
    }
    return out;
}

// The computers' rhythm: the die comes alive at once after a move (a 6, or
// the next player's turn) and after a pause of 1000 ms after a throw that
// cannot be used (a throw again, or the next player's turn); the computer
// throws 1000 ms after its die came alive and moves 1000 ms after its throw.
// The turn passes at the moment of the move or throw that ends it. A game
// opens with start and closes with end.
TEST(Simulator, TheTraceKeepsTheComputersRhythm) {
    std::map<std::string, int> seen;  // every kind of pacing must occur
    for (int players = 1; players <= 4; ++players) {
        const std::vector<Event> events = parse(trace(7, players, 2));
        ASSERT_FALSE(events.empty());
        std::int64_t lastThrow = -1;
        std::string lastHod;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Event& e = events[i];
            if (e.ev == "start") {
                EXPECT_EQ(e.t, 0);
                EXPECT_EQ(e.fields.at("players"), std::to_string(players));
                continue;
            }
            ASSERT_GT(i, 0u);
            const Event& before = events[i - 1];
            EXPECT_GE(e.t, before.t) << "in time order";
            if (e.ev == "throw") {
                // What made the die live: the event before, or for a new
                // turn the move or throw that ended the last one.
                const bool newTurn = before.ev == "turn";
                ASSERT_TRUE(!newTurn || i >= 2);
                const std::string cause = newTurn ? events[i - 2].ev : before.ev;
                const std::string kind = cause + (newTurn ? ", turn" : "") + ", throw";
                SCOPED_TRACE(kind + " at " + std::to_string(e.t) + ", " + std::to_string(players) + " players");
                if (cause == "throw") {
                    EXPECT_EQ(e.t - before.t, 2000);
                } else {
                    ASSERT_TRUE(cause == "start" || cause == "move") << cause;
                    EXPECT_EQ(e.t - before.t, 1000);
                }
                ++seen[kind];
                lastThrow = e.t;
                lastHod = e.fields.at("hod");
            } else if (e.ev == "move") {
                EXPECT_EQ(e.t - lastThrow, 1000);
                EXPECT_EQ(before.ev, "throw");
                const int from = std::stoi(e.fields.at("from")), to = std::stoi(e.fields.at("to"));
                if (from == 0) {
                    EXPECT_EQ(lastHod, "6");
                }
                EXPECT_GE(to, 1);
                EXPECT_LE(to, 44);
            } else if (e.ev == "turn") {
                EXPECT_TRUE(before.ev == "move" || before.ev == "throw") << before.ev;
                EXPECT_EQ(e.t, before.t) << "the turn passes with the event that ends it";
            } else if (e.ev == "end") {
                EXPECT_EQ(before.ev, "move");
                EXPECT_EQ(e.t, before.t);
                ASSERT_TRUE(i + 1 == events.size() || events[i + 1].ev == "start");
            }
        }
        EXPECT_EQ(events.back().ev, "end");
    }
    for (const char* kind : {"start, throw", "throw, throw", "move, throw", "move, turn, throw", "throw, turn, throw"})
        EXPECT_GT(seen[kind], 0) << "no " << kind << " in the trace";
}

TEST(Simulator, OfferedPiecesBelongToThePlayerOnTurn) {
    for (const Event& e : parse(trace(11, 4, 1))) {
        if (e.ev != "throw") continue;
        const int player = std::stoi(e.fields.at("player"));
        std::istringstream offered(e.fields.at("offered").substr(1));
        for (int k; offered >> k;) {
            EXPECT_EQ((k - 1) / 4 + 1, player);
            offered.ignore(1);
        }
    }
}

// Every move in the trace is one the board allows, as the pieces stand
// when it is made (followed from the trace alone): the piece stands where
// the move starts, the captured piece is the other player's that stood on
// the square it ends on, and the flags are those its way round leaves
// there. Captures and both flags turn up.
TEST(Simulator, TheTraceTellsEachMoveWithItsCaptureAndFlags) {
    int captures = 0, pres = 0, za7 = 0;
    for (const std::uint64_t seed : {5ULL, 17ULL}) {
        std::array<int, kPieces + 1> at{};
        for (const Event& e : parse(trace(seed, 4, 3))) {
            if (e.ev == "start") at = {};
            if (e.ev != "move") continue;
            const int piece = std::stoi(e.fields.at("piece")), from = std::stoi(e.fields.at("from"));
            const int to = std::stoi(e.fields.at("to")), captured = std::stoi(e.fields.at("captured"));
            SCOPED_TRACE("seed " + std::to_string(seed) + ", piece " + std::to_string(piece) + " to " +
                         std::to_string(to) + " at " + std::to_string(e.t));
            ASSERT_EQ(at[piece], from);
            int standing = 0;
            for (int k = 1; k <= kPieces; ++k)
                if (k != piece && to <= kRingSquares && at[k] == to) standing = k;
            EXPECT_EQ(captured, standing);
            if (standing != 0) {
                EXPECT_NE(ownerOf(standing), ownerOf(piece));
                at[standing] = 0;
                ++captures;
            }
            at[piece] = to;
            const testing::PieceFlags flags = testing::flagsAt(ownerOf(piece), to);
            EXPECT_EQ(e.fields.at("pres"), flags.pres ? "true" : "false");
            EXPECT_EQ(e.fields.at("za7"), flags.za7 ? "true" : "false");
            pres += flags.pres;
            za7 += flags.za7;
        }
    }
    EXPECT_GT(captures, 0);
    EXPECT_GT(pres, 0);
    EXPECT_GT(za7, 0);
}

// Everything a listener hears, each with the virtual time it is told at.
class Recorder final : public GameEvents {
public:
    explicit Recorder(std::function<std::int64_t()> now) : now_(std::move(now)) {}
    std::string text() const { return out_.str(); }

    void started(int players, int first) override { line("start") << players << ' ' << first << '\n'; }
    void thrown(const ThrowEvent& t) override {
        auto& out = line("throw") << t.player << ' ' << t.hod;
        for (int i = 0; i < t.count; ++i)
            out << " [" << t.offers[i].piece << ' ' << t.offers[i].from << ' ' << t.offers[i].to << ' '
                << t.offers[i].standing << ']';
        out << '\n';
    }
    void moved(const MoveEvent& m) override {
        line("move") << m.player << ' ' << m.piece << ' ' << m.from << ' ' << m.to << ' ' << m.captured << ' '
                     << m.pres << m.za7 << ' ' << m.place << '\n';
    }
    void turnPassed(int player) override { line("turn") << player << '\n'; }
    void ended(const std::array<int, 4>& places) override {
        line("end") << places[0] << places[1] << places[2] << places[3] << '\n';
    }

private:
    std::ostream& line(const char* ev) { return out_ << now_() << ' ' << ev << ' '; }
    std::function<std::int64_t()> now_;
    std::ostringstream out_;
};

// The simulator, the game's Hra on its clock and the plain loop, from the
// same seed, tell the same story to the millisecond and make the same
// number of draws: every throw, its offer, every move, capture, place and
// the podium.
TEST(Simulator, PlaysTheGamesOfTheClockedGameAndOfThePlainRules) {
    for (const int players : {1, 2, 3, 4})
        for (const std::uint64_t seed : {0ULL, 1ULL, 99ULL, 0xfeedfaceULL}) {
            SCOPED_TRACE(std::to_string(players) + " players, seed " + std::to_string(seed));
            Simulator sim(seed);
            testing::ClockedGame clocked(seed);
            testing::PlainGame plain(seed);
            Recorder simHeard([&sim] { return sim.now(); });
            Recorder clockedHeard([&clocked] { return clocked.now(); });
            Recorder plainHeard([&plain] { return plain.now(); });
            for (int game = 0; game < 25; ++game) {
                const GameResult a = sim.play(players, &simHeard);
                const GameResult b = clocked.play(players, &clockedHeard);
                const GameResult c = plain.play(players, &plainHeard);
                ASSERT_TRUE(a.finished && b.finished && c.finished);
                ASSERT_EQ(a.virtualMs, b.virtualMs) << "game " << game;
                ASSERT_EQ(a.virtualMs, c.virtualMs) << "game " << game;
            }
            ASSERT_EQ(simHeard.text(), clockedHeard.text());
            ASSERT_EQ(simHeard.text(), plainHeard.text());
            EXPECT_EQ(sim.draws(), clocked.draws());
            EXPECT_EQ(sim.draws(), plain.draws());
        }
}

}  // namespace
}  // namespace panoly::sim
