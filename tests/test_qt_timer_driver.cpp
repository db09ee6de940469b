// QtTimerDriver: a game timer ticks from its QTimer while running, and the
// timer and the driver may each go first, even inside the timer's own tick.
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "qt_timer_driver.h"

namespace panoly {
namespace {

// Qt's timers run on the wall clock, so these timers tick every millisecond
// (the shortest interval a timer takes) and the tests run the event loop for
// a few of them, or until what they wait for has happened (at most a second).
constexpr int kMs = 1;
void runFor(int ms) { QTest::qWait(ms); }
bool runUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 1000); }

TEST(QtTimerDriver, TicksOnlyWhileRunning) {
    QtTimerDriver driver;
    Timer timer(kMs);
    int ticks = 0;
    timer.onTick([&] { ++ticks; });
    driver.attach(timer);
    runFor(10 * kMs);
    EXPECT_EQ(ticks, 0);
    timer.start();
    EXPECT_TRUE(runUntil([&] { return ticks >= 1; }));
    timer.stop();
    const int atStop = ticks;
    runFor(10 * kMs);
    EXPECT_EQ(ticks, atStop);
}

TEST(QtTimerDriver, ATimerMayGoInsideItsOwnTick) {
    QtTimerDriver driver;
    auto timer = std::make_unique<Timer>(kMs);
    Timer other(kMs);
    int ticks = 0, otherTicks = 0;
    timer->onTick([&] {
        ++ticks;
        timer.reset();
    });
    other.onTick([&] { ++otherTicks; });
    driver.attach(*timer);
    driver.attach(other);
    timer->start();
    other.start();
    EXPECT_TRUE(runUntil([&] { return otherTicks >= 2; })) << "the driver goes on driving the others";
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer, nullptr);
}

TEST(QtTimerDriver, TheDriverMayGoFirst) {
    Timer timer(kMs);
    int ticks = 0;
    timer.onTick([&] { ++ticks; });
    {
        QtTimerDriver driver;
        driver.attach(timer);
        timer.start();
    }
    runFor(10 * kMs);
    EXPECT_EQ(ticks, 0);
    timer.stop();
    timer.start();
    EXPECT_TRUE(timer.running());
}

}  // namespace
}  // namespace panoly
