// A timer as the game sees it: an interval and a running flag, nothing more.
// The game starts and stops timers and says what a tick does; a driver makes
// the ticks happen (QTimer in the program, VirtualClock in tests and the
// simulator). Starting a running timer keeps its phase; changing the interval
// of a running timer counts the next tick from the change. A timer and its
// driver may go in either order: whichever goes first lets go of the other.
//
// A driver never holds the timer itself, only a TimerHandle: it reads the
// interval and whether the owner keeps the timer armed, and delivers ticks,
// which run only while it is armed. So no driver can start a timer or tick
// one its owner did not arm (the computer's throw on a person's turn).
#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace panoly {

class Timer;

// What a driver holds of a timer.
class TimerHandle {
public:
    int interval() const;
    // The owner keeps the timer running: a tick delivered now runs.
    bool armed() const;
    // Runs the owner's tick if the timer is armed, and nothing otherwise,
    // so a stale tick queued before a stop, or a tick of a timer nobody
    // started, never runs a handler.
    void deliverTick() const;

    // Whether this is the handle of `timer`.
    bool of(const Timer& timer) const { return timer_ == &timer; }
    // The same timer.
    auto operator<=>(const TimerHandle&) const = default;
    std::size_t hash() const { return std::hash<const Timer*>{}(timer_); }

private:
    friend class Timer;
    friend class TimerDriver;
    explicit TimerHandle(Timer& timer) : timer_(&timer) {}
    Timer* timer_;
};

// Whoever makes ticks happen. The owner attaches its timer here; the driver
// keeps a handle to it and hears about every change of it.
class TimerDriver {
public:
    // Drives the timer from now on (a running one is scheduled at once); a
    // driver that had it before lets go of it.
    void attach(Timer& timer);

protected:
    ~TimerDriver() = default;

    // What a driver does, told through the handle only.
    virtual void adopt(TimerHandle timer) = 0;  // attached here; if armed, schedule it
    virtual void timerStarted(TimerHandle timer) = 0;
    virtual void timerStopped(TimerHandle timer) = 0;
    virtual void intervalChanged(TimerHandle timer) = 0;
    // The timer is being destroyed, or taken over by another driver: forget it.
    virtual void timerGone(TimerHandle timer) = 0;

    // A driver going away lets go of a timer it holds, which then tells
    // nobody of its changes.
    void letGo(TimerHandle timer);

private:
    friend class Timer;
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

private:
    friend class TimerHandle;
    friend class TimerDriver;

    TimerHandle handle() { return TimerHandle(*this); }

    int interval_;
    bool running_ = false;
    TimerDriver* driver_ = nullptr;
    std::function<void()> handler_;
};

inline int TimerHandle::interval() const { return timer_->interval_; }
inline bool TimerHandle::armed() const { return timer_->running_; }
inline void TimerHandle::deliverTick() const {
    if (timer_->running_ && timer_->handler_) timer_->handler_();
}

}  // namespace panoly

template <>
struct std::hash<panoly::TimerHandle> {
    std::size_t operator()(const panoly::TimerHandle& h) const noexcept { return h.hash(); }
};
