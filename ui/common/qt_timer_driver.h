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

    void attach(Timer& timer) override;

    void timerStarted(Timer& timer) override;
    void timerStopped(Timer& timer) override;
    void intervalChanged(Timer& timer) override;
    void timerGone(Timer& timer) override;

private:
    std::unordered_map<Timer*, std::unique_ptr<QTimer>> qtimers_;
};

}  // namespace panoly
