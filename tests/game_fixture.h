// A whole game on a virtual clock with a scripted die: the fixture the rule,
// timing and whole-game tests share.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>

#include "hra.h"
#include "scripted_random.h"
#include "virtual_clock.h"

namespace panoly::testing {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() : hra(random) {
        for (Timer* t : hra.timers()) clock.attach(*t);
    }

    // Sets up the panel as a person would and presses START.
    void start(int players, std::initializer_list<int> computers = {}, int first = 1) {
        hra.mnuNovaHra_Click();
        hra.clickPlayerCount(players);
        for (int p : computers) hra.clickComputerBox(p);
        hra.clickStarter(first);
        hra.cmdStart_Click();
    }

    // Puts piece k at a position with its two flags, as a game could have left it.
    void place(int k, int position, bool pres = false, bool za7 = false) {
        hra.state.Pozice[k] = static_cast<i16>(position);
        hra.state.PresCtyricet[k] = pres ? kTrue : kFalse;
        hra.state.ZaSedmou[k] = za7 ? kTrue : kFalse;
    }

    // The pieces whose images are enabled.
    std::set<int> enabledPieces() const {
        std::set<int> out;
        for (int k = 1; k <= kPieces; ++k)
            if (hra.board.piece(k).enabled) out.insert(k);
        return out;
    }

    std::vector<Timer*> runningTimers() {
        std::vector<Timer*> out;
        for (Timer* t : hra.timers())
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
