// Drives game timers from precise QTimers: one QTimer for each attached
// Timer, started, stopped and re-timed as the game asks.
#pragma once

#include <QObject>
#include <QTimer>
#include <vector>
#include <memory>

#include "timer.h"

namespace panoly {

class QtTimerDriver final : public QObject, public TimerDriver {
public:
    explicit QtTimerDriver(QObject* parent = nullptr) : QObject(parent) {}
    ~QtTimerDriver() override;

    void attach(Timer& timer);

    void timerStarted(Timer& timer) override;
    void timerStopped(Timer& timer) override;
    void intervalChanged(Timer& timer) override;
    void timerGone(Timer& timer) override;

private:
    QTimer& qtimer(Timer& timer) { return *qtimers_[static_cast<std::size_t>(timer.driverSlot)]; }

    std::vector<Timer*> timers_;
    std::vector<std::unique_ptr<QTimer>> qtimers_;
};

}  // namespace panoly
