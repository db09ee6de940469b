// A timer as the game sees it: an interval and a running flag, nothing more.
// The game starts and stops timers and says what a tick does; a driver makes
// the ticks happen (QTimer in the program, VirtualClock in tests and the
// simulator). Starting a running timer keeps its phase; changing the interval
// of a running timer counts the next tick from the change. A timer and its
// driver may go in either order: whichever goes first lets go of the other.
#pragma once

#include <functional>

namespace panoly {

class Timer;

// Whoever makes ticks happen. A timer is attached through the driver, which
// keeps its own record of it, and hears about every change of it.
class TimerDriver {
public:
    // Drives the timer from now on (a running one is scheduled at once); a
    // driver that had it before lets go of it.
    virtual void attach(Timer& timer) = 0;

    virtual void timerStarted(Timer& timer) = 0;
    virtual void timerStopped(Timer& timer) = 0;
    virtual void intervalChanged(Timer& timer) = 0;
    // The timer is being destroyed, or taken over by another driver: forget it.
    virtual void timerGone(Timer& timer) = 0;

protected:
    ~TimerDriver() = default;
    // Makes `driver` the one the timer tells of its changes; a driver going
    // away passes null, and the timer then tells nobody.
    static void bind(Timer& timer, TimerDriver* driver);
};

class Timer {
public:
    // An interval below 1 ms is refused with std::invalid_argument: a driver
    // would tick such a timer for ever without time moving on.
    explicit Timer(int intervalMs);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    bool running() const { return running_; }

    int interval() const { return interval_; }
    void setInterval(int ms);  // refuses an interval below 1 ms like the constructor

    // What a tick does; set once by the timer's owner.
    void onTick(std::function<void()> handler) { handler_ = std::move(handler); }
    // Called by the driver. A tick of a stopped timer is ignored, so a stale
    // tick queued before a stop can never run a handler.
    void tick() {
        if (running_ && handler_) handler_();
    }

private:
    friend class TimerDriver;

    int interval_;
    bool running_ = false;
    TimerDriver* driver_ = nullptr;
    std::function<void()> handler_;
};

}  // namespace panoly
