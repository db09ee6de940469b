// A whole game on a virtual clock with a scripted die: the fixture the rule,
// timing and whole-game tests share.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>

#include "position_builder.h"
#include "game_invariants.h"
#include "hra.h"
#include "scripted_random.h"
#include "virtual_clock.h"

namespace panoly::testing {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() : hra(random) {
        hra.attachTimers(clock);
    }

    // Sets up the panel as a person would and presses START.
    void start(int players, std::initializer_list<int> computers = {}, int first = 1) {
        hra.mnuNovaHra_Click();
        hra.clickPlayerCount(players);
        for (int p : computers) hra.clickComputerBox(p);
        hra.clickStarter(first);
        hra.cmdStart_Click();
    }

    // Puts the game at the position through the tests' one door; every
    // invariant must hold there.
    void enter(const PositionBuilder& at) { ASSERT_EQ(at.enter(hra), "") << "at the position entered"; }
    // Piece k on a position, with the flags a game leaves there; the rest of
    // the game as it stands.
    void place(int k, int position) { enter(PositionBuilder::from(hra).piece(k, position)); }

    // The pieces whose images are enabled.
    std::set<int> enabledPieces() const {
        std::set<int> out;
        for (int k = 1; k <= kPieces; ++k)
            if (hra.board().piece(k).enabled) out.insert(k);
        return out;
    }

    std::vector<const Timer*> runningTimers() const {
        std::vector<const Timer*> out;
        for (const Timer* t : hra.timers())
            if (t->running()) out.push_back(t);
        return out;
    }

    // The next die ticks show these faces.
    void scriptFaces(std::initializer_list<int> faces) {
        for (int f : faces) random.push(rFor(f, 1, 5));
    }

    ScriptedRandom random;
    Hra hra;
    VirtualClock clock;
};

}  // namespace panoly::testing
