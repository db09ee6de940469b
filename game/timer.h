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

// Whoever makes ticks happen hears about every change of a timer.
class TimerDriver {
public:
    virtual void timerStarted(Timer& timer) = 0;
    virtual void timerStopped(Timer& timer) = 0;
    virtual void intervalChanged(Timer& timer) = 0;
    // The timer is being destroyed: forget it.
    virtual void timerGone(Timer& timer) = 0;

protected:
    ~TimerDriver() = default;
};

class Timer {
public:
    explicit Timer(int intervalMs) : interval_(intervalMs) {}
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    void setEnabled(bool on) { on ? start() : stop(); }
    bool running() const { return running_; }

    int interval() const { return interval_; }
    void setInterval(int ms);

    // What a tick does; set once by the timer's owner.
    void onTick(std::function<void()> handler) { handler_ = std::move(handler); }
    // Called by the driver. A tick of a stopped timer is ignored, so a stale
    // tick queued before a stop can never run a handler.
    void tick() {
        if (running_ && handler_) handler_();
    }

    void setDriver(TimerDriver* driver) { driver_ = driver; }
    // A slot the driver may use to find its own record of this timer.
    int driverSlot = -1;

private:
    int interval_;
    bool running_ = false;
    TimerDriver* driver_ = nullptr;
    std::function<void()> handler_;
};

}  // namespace panoly
