// A copy of a game is a game of its own that plays on exactly as the game it
// copies: the same actions at the same times and the same draws make the
// same board, panel, timers and events in both, whatever the copy was taken
// in the middle of (a rolling die, a pause, the computer's move pending, the
// panel open over a held game, the podium).
#include <gtest/gtest.h>

#include <sstream>

#include "fuzz/actions.h"
#include "fuzz/headless_target.h"
#include "hra.h"
#include "virtual_clock.h"

namespace panoly::testing {
namespace {

// A generator whose whole state is one number, so a branch draws what the
// original would.
struct CopyableRandom final : RandomSource {
    std::uint64_t state;
    explicit CopyableRandom(std::uint64_t seed) : state(seed * 2654435761u + 1) {}
    double next() override {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state >> 40) / static_cast<double>(1u << 24);
    }
};

// What the game tells, written down in order.
struct Heard final : GameEvents {
    std::ostringstream out;
    void seated(const Seats& s) override {
        out << "seated";
        for (int p = 1; p <= kPlayers; ++p) out << ' ' << s.names[p] << s.computer[p];
        out << '\n';
    }
    void started(int players, int first) override { out << "started " << players << ' ' << first << '\n'; }
    void thrown(const ThrowEvent& t) override { out << "thrown " << t.player << ' ' << t.hod << ' ' << t.count << '\n'; }
    void moved(const MoveEvent& m) override { out << "moved " << m.piece << ' ' << m.to << ' ' << m.captured << '\n'; }
    void turnPassed(int p) override { out << "turn " << p << '\n'; }
    void dieLive(int p) override { out << "live " << p << '\n'; }
    void ended(const std::array<int, 4>& places) override {
        out << "ended " << places[0] << places[1] << places[2] << places[3] << '\n';
    }
    void panelOpened() override { out << "opened\n"; }
    void panelCancelled() override { out << "cancelled\n"; }
};

// Everything a view or a player can see of a game, and when its timers tick.
std::string seen(const Hra& hra, const VirtualClock& clock) {
    std::ostringstream out;
    const GameState& s = hra.state();
    for (int j = 1; j <= kPieces; ++j) out << s.Pozice[j] << s.PresCtyricet[j] << s.ZaSedmou[j] << ',';
    for (int p = 1; p <= kPlayers; ++p) out << s.Hraci[p][0] << s.Hraci[p][1] << hra.playerName(p) << ',';
    out << s.PocetHracu << s.NaTahu << s.Hod << s.PocetHodu << hra.gameOver() << '\n';
    const Board& b = hra.board();
    for (int j = 1; j <= kPieces; ++j)
        out << b.piece(j).pos.x << ':' << b.piece(j).pos.y << b.piece(j).enabled << b.piece(j).visible << ',';
    out << b.dieFace() << b.dieEnabled() << b.introVisible() << b.introPos().x << b.podiumPos().y;
    for (int p = 1; p <= kPlayers; ++p) out << b.labelVisible(p) << b.labelCaption(p);
    for (int i = 0; i < 4; ++i) out << b.podiumVisible(i) << b.slotPlayer(i);
    const SetupPanel& panel = hra.panel();
    out << '\n' << panel.visible() << panel.playerCount() << panel.starter();
    for (int p = 1; p <= kPlayers; ++p)
        out << panel.name(p) << panel.computer(p) << panel.nameEnabled(p) << panel.computerEnabled(p)
            << panel.playerCountEnabled(p) << panel.starterEnabled(p) << panel.starterCaption(p);
    out << '\n' << clock.now();
    for (const Timer* t : hra.timers()) out << ' ' << t->running() << t->interval() << '@' << clock.dueOf(*t);
    return out.str();
}

// A game played on its own clock, drawing from its own generator, heard.
struct Played {
    VirtualClock clock;
    CopyableRandom random;
    Hra hra;
    Heard heard;
    explicit Played(std::uint64_t seed) : random(seed), hra(random) {
        hra.attachTimers(clock);
        hra.addListener(heard);
    }
    Played(const Played& other) : random(other.random), hra(other.hra, random) {
        hra.attachTimers(clock);
        clock.copySchedule(other.clock, other.hra.timers(), hra.timers());
        hra.addListener(heard);
    }
};

// The copy is taken every few actions of random play and then follows the
// next actions beside the game it was copied from.
TEST(GameCopy, PlaysOnExactlyAsTheGameItCopies) {
    constexpr std::size_t kActions = 900, kEvery = 7, kFollow = 40;
    for (std::uint64_t seed = 1; seed <= 9; ++seed) {
        const std::vector<fuzz::Action> actions = fuzz::randomActions(seed, kActions);
        for (std::size_t at = 0; at < kActions; at += kEvery) {
            Played original(seed);
            for (std::size_t k = 0; k < at; ++k) fuzz::play(original.hra, original.clock, actions[k]);
            Played copy(original);
            const std::string where = "seed " + std::to_string(seed) + ", copied before action " + std::to_string(at);
            ASSERT_EQ(seen(copy.hra, copy.clock), seen(original.hra, original.clock)) << where;
            original.heard.out.str("");
            for (std::size_t k = at; k < kActions && k < at + kFollow; ++k) {
                fuzz::play(original.hra, original.clock, actions[k]);
                fuzz::play(copy.hra, copy.clock, actions[k]);
                ASSERT_EQ(seen(copy.hra, copy.clock), seen(original.hra, original.clock))
                    << where << ", after " << fuzz::describe(actions[k]);
                ASSERT_EQ(copy.heard.out.str(), original.heard.out.str()) << where;
            }
        }
    }
}

// A copy is nobody's but its owner's: the original's listeners hear nothing
// of it, its timers tick on its own clock only, and the original goes on
// unchanged by what is done to the copy.
TEST(GameCopy, LeavesTheOriginalAndItsListenersAlone) {
    Played original(3);
    original.hra.mnuNovaHra_Click();
    original.hra.cmdStart_Click();
    original.clock.advance(2000);
    const std::string before = seen(original.hra, original.clock);
    const std::string heardBefore = original.heard.out.str();
    {
        Played branch(original);
        branch.hra.clickDie();
        branch.clock.advance(30000);
        branch.hra.mnuNovaHra_Click();
        ASSERT_NE(seen(branch.hra, branch.clock), before);
    }
    EXPECT_EQ(seen(original.hra, original.clock), before);
    EXPECT_EQ(original.heard.out.str(), heardBefore);
    original.clock.advance(1000);  // the branch's timers are gone with it
}

}  // namespace
}  // namespace panoly::testing
