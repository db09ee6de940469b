// Drives game timers from precise QTimers: one QTimer for each attached
// Timer, started, stopped and re-timed as the game asks.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <unordered_map>

#include "timer.h"

namespace panoly {

class QtTimerDriver final : public QObject, public TimerDriver {
public:
    explicit QtTimerDriver(QObject* parent = nullptr) : QObject(parent) {}
    ~QtTimerDriver() override;

private:
    void adopt(TimerHandle timer) override;
    void timerStarted(TimerHandle timer) override;
    void timerStopped(TimerHandle timer) override;
    void intervalChanged(TimerHandle timer) override;
    void timerGone(TimerHandle timer) override;

    std::unordered_map<TimerHandle, std::unique_ptr<QTimer>> qtimers_;
};

}  // namespace panoly
