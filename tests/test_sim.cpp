// The simulator plays through the game's own code: the same seed gives the
// same games, and its trace follows the game's timing rules.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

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

// Every computer throw comes 1000 ms after the die came alive, every move
// 1000 ms after its throw; a game opens with start and closes with end.
TEST(Simulator, TheTraceKeepsTheComputersRhythm) {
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
            EXPECT_GE(e.t, events[i - 1].t) << "in time order";
            if (e.ev == "throw") {
                const std::int64_t gap = e.t - events[i - 1].t;
                // After a move or a turn change the die is live at once; after a
                // throw comes the pause first.
                if (events[i - 1].ev == "throw") {
                    EXPECT_EQ(gap, 2000);
                } else if (events[i - 1].ev == "start" || events[i - 1].ev == "move") {
                    EXPECT_EQ(gap, 1000);
                }
                lastThrow = e.t;
                lastHod = e.fields.at("hod");
            } else if (e.ev == "move") {
                EXPECT_EQ(e.t - lastThrow, 1000);
                const int from = std::stoi(e.fields.at("from")), to = std::stoi(e.fields.at("to"));
                if (from == 0) {
                    EXPECT_EQ(lastHod, "6");
                }
                EXPECT_GE(to, 1);
                EXPECT_LE(to, 44);
            } else if (e.ev == "end") {
                ASSERT_TRUE(i + 1 == events.size() || events[i + 1].ev == "start");
            }
        }
        EXPECT_EQ(events.back().ev, "end");
    }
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

}  // namespace
}  // namespace panoly::sim
