// QtTimerDriver: a game timer ticks from its QTimer while running, and the
// timer and the driver may each go first, even inside the timer's own tick.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

#include "qt_timer_driver.h"

namespace panoly {
namespace {

// Runs the event loop's pending work a few times: a 0 ms QTimer fires once a pass.
void passes(int n) {
    for (int i = 0; i < n; ++i) QCoreApplication::processEvents();
}

TEST(QtTimerDriver, TicksOnlyWhileRunning) {
    QtTimerDriver driver;
    Timer timer(0);
    int ticks = 0;
    timer.onTick([&] { ++ticks; });
    driver.attach(timer);
    passes(3);
    EXPECT_EQ(ticks, 0);
    timer.start();
    passes(3);
    EXPECT_GE(ticks, 1);
    timer.stop();
    const int atStop = ticks;
    passes(3);
    EXPECT_EQ(ticks, atStop);
}

TEST(QtTimerDriver, ATimerMayGoInsideItsOwnTick) {
    QtTimerDriver driver;
    auto timer = std::make_unique<Timer>(0);
    Timer other(0);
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
    passes(5);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer, nullptr);
    EXPECT_GE(otherTicks, 2) << "the driver goes on driving the others";
}

TEST(QtTimerDriver, TheDriverMayGoFirst) {
    Timer timer(0);
    int ticks = 0;
    timer.onTick([&] { ++ticks; });
    {
        QtTimerDriver driver;
        driver.attach(timer);
        timer.start();
    }
    passes(3);
    EXPECT_EQ(ticks, 0);
    timer.stop();
    timer.start();
    EXPECT_TRUE(timer.running());
}

}  // namespace
}  // namespace panoly
