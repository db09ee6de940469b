// ClockedGame: the game's Hra on a virtual clock, all computers.
#include "clocked_game.h"

namespace panoly::testing {

ClockedGame::ClockedGame(std::uint64_t seed)
    : random_(seed, [this] {
          ++draws_;
          return now();
      }) {}

sim::GameResult ClockedGame::play(int players, GameEvents* events) {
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
    while (!hra.gameOver() && clock.now() < sim::kGameLimitMs && clock.step()) {
    }
    const sim::GameResult result{clock.now(), hra.gameOver()};
    hra.stopEveryTimer();
    // Cleared before the local clock is destroyed, so now() never reads a clock that no longer
    // exists.
    clock_ = nullptr;
    return result;
}

}  // namespace panoly::testing
