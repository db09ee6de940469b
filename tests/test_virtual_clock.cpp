// The virtual clock and the timer semantics the game relies on: first tick
// one interval after start, repeating until stopped, a handler re-timing or
// stopping its own timer, and a running timer keeping its phase when started.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "handle_keeper.h"
#include "timer.h"
#include "virtual_clock.h"

namespace panoly {
namespace {

using testing::HandleKeeper;

class ClockTest : public ::testing::Test {
protected:
    void attach(Timer& t, const std::string& name) {
        clock.attach(t);
        t.onTick([this, name] { log.push_back(name + "@" + std::to_string(clock.now())); });
    }
    VirtualClock clock;
    std::vector<std::string> log;
};

TEST_F(ClockTest, TicksEveryIntervalFromStartUntilStopped) {
    Timer t(100);
    attach(t, "t");
    clock.advance(50);
    t.start();
    clock.advance(320);
    t.stop();
    clock.advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"t@150", "t@250", "t@350"}));
}

TEST_F(ClockTest, StartingARunningTimerKeepsItsPhase) {
    Timer t(100);
    attach(t, "t");
    t.start();
    clock.advance(60);
    t.start();
    clock.advance(40);
    EXPECT_EQ(log, (std::vector<std::string>{"t@100"}));
}

TEST_F(ClockTest, AHandlerMayRetimeAndStopItsOwnTimer) {
    Timer t(1000);
    clock.attach(t);
    int ticks = 0;
    t.onTick([&] {
        ++ticks;
        log.push_back(std::to_string(clock.now()));
        t.setInterval(5);
        if (ticks == 3) t.stop();
    });
    t.start();
    clock.advance(5000);
    EXPECT_EQ(log, (std::vector<std::string>{"1000", "1005", "1010"}));
}

TEST_F(ClockTest, EqualDueTimesRunInStartOrder) {
    Timer a(100), b(100);
    attach(a, "a");
    attach(b, "b");
    b.start();
    a.start();
    clock.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"b@100", "a@100"}));
}

TEST_F(ClockTest, ATimerStartedByATickCountsFromThatTick) {
    Timer first(1000), second(250);
    attach(second, "second");
    clock.attach(first);
    first.onTick([&] {
        first.stop();
        second.start();
    });
    first.start();
    clock.advance(1300);
    EXPECT_EQ(log, (std::vector<std::string>{"second@1250"}));
}

TEST_F(ClockTest, StepRunsOnlyTheNextTick) {
    Timer a(30), b(70);
    attach(a, "a");
    attach(b, "b");
    a.start();
    b.start();
    EXPECT_EQ(clock.nextDue(), 30);
    EXPECT_TRUE(clock.step());
    EXPECT_EQ(clock.now(), 30);
    a.stop();
    EXPECT_TRUE(clock.step());
    EXPECT_EQ(log, (std::vector<std::string>{"a@30", "b@70"}));
    b.stop();
    EXPECT_FALSE(clock.step());
    EXPECT_EQ(clock.nextDue(), -1);
}

// A driver holds handles, not timers: it can read them and deliver ticks,
// and a tick it delivers runs only while the owner keeps the timer armed.
template <typename Handle>
concept TimerControl = requires(Handle h) { h.start(); } || requires(Handle h) { h.stop(); } ||
                       requires(Handle h) { h.setInterval(1); } || requires(Handle h) { h.onTick({}); };
static_assert(!TimerControl<TimerHandle>, "a driver must not start, stop, re-time or re-handle a timer");
static_assert(TimerControl<Timer>);

TEST(Timer, ADeliveredTickRunsOnlyWhileTheOwnerKeepsTheTimerArmed) {
    HandleKeeper driver;
    Timer t(10);
    int ticks = 0;
    t.onTick([&] { ++ticks; });
    driver.attach(t);
    driver.deliverEveryTick();
    EXPECT_EQ(ticks, 0) << "never started";
    t.start();
    driver.deliverEveryTick();
    EXPECT_EQ(ticks, 1);
    t.stop();
    driver.deliverEveryTick();
    EXPECT_EQ(ticks, 1) << "a stale tick after the stop";
}
}  // namespace
}  // namespace panoly

namespace panoly {
namespace {

// A timer of no interval would tick for ever at one instant: it is refused
// when made and when re-timed, and a refused re-timing leaves the timer as
// it was.
TEST(Timer, AnIntervalBelowOneMillisecondIsRefused) {
    for (const int ms : {0, -1, -1000}) {
        SCOPED_TRACE(ms);
        EXPECT_THROW(Timer{ms}, std::invalid_argument);

        VirtualClock clock;
        Timer timer(100);
        int ticks = 0;
        timer.onTick([&ticks] { ++ticks; });
        clock.attach(timer);
        timer.start();
        try {
            timer.setInterval(ms);
            ADD_FAILURE() << "setInterval accepted " << ms;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("at least 1 ms"), std::string::npos) << e.what();
        }
        EXPECT_EQ(timer.interval(), 100);
        clock.advance(250);
        EXPECT_EQ(ticks, 2);
    }
}

TEST(ClockAndTimers, EitherMayGoFirst) {
    {
        auto timer = std::make_unique<Timer>(10);
        VirtualClock clock;
        clock.attach(*timer);
        timer->start();
        timer.reset();  // the timer goes first
        EXPECT_FALSE(clock.anyRunning());
        clock.advance(100);
    }
    {
        Timer timer(10);
        {
            VirtualClock clock;
            clock.attach(timer);
            timer.start();
        }  // the clock goes first
        timer.stop();
        timer.start();
        EXPECT_TRUE(timer.running());
    }
}

}  // namespace
}  // namespace panoly

namespace panoly {
namespace {

// A timer has one driver: attaching it again, to the same clock or another,
// never makes it tick twice.
TEST(ClockAndTimers, ATimerTicksThroughTheLastDriverItWasAttachedTo) {
    Timer timer(10);
    int ticks = 0;
    timer.onTick([&] { ++ticks; });
    VirtualClock first, second;
    first.attach(timer);
    first.attach(timer);
    timer.start();
    first.advance(100);
    EXPECT_EQ(ticks, 10);
    second.attach(timer);
    EXPECT_FALSE(first.anyRunning());
    EXPECT_EQ(second.nextDue(), 10) << "a running timer is scheduled on attaching";
    first.advance(100);
    EXPECT_EQ(ticks, 10);
    second.advance(100);
    EXPECT_EQ(ticks, 20);
}

}  // namespace
}  // namespace panoly
