// FreshPresses: a held or bouncing key acts once.
#include "fresh_presses.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace panoly {

bool KeyHolds::press(std::uint32_t key, std::uint64_t time, bool flaggedRepeat) {
    Hold& hold = keys_[key];
    bool repeat = flaggedRepeat;
    const bool timed = time != 0;
    if (hold.down) {
        // Still down: a repeat, unless its release went astray long ago.
        repeat = repeat || !timed || (time >= hold.lastPress && time - hold.lastPress <= kRepeatGapMs);
    } else if (hold.releasedOnce && timed && time >= hold.lastRelease) {
        repeat = repeat || time - hold.lastRelease <= kBounceMs;
    }
    hold.down = true;
    hold.lastPress = time;
    return !repeat;
}

void KeyHolds::release(std::uint32_t key, std::uint64_t time, bool flaggedRepeat) {
    // A flagged release is half of a flagged repeat: the key stays down.
    if (flaggedRepeat) return;
    Hold& hold = keys_[key];
    hold.down = false;
    hold.releasedOnce = true;
    hold.lastRelease = time;
}

namespace {

// The key's place where the platform gives it, else what it means.
std::uint32_t identity(const QKeyEvent& e) {
    return e.nativeScanCode() != 0 ? e.nativeScanCode() : 0x80000000u | static_cast<std::uint32_t>(e.key());
}

}  // namespace

FreshPresses::FreshPresses() : QObject(QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
}

FreshPresses& FreshPresses::instance() {
    static FreshPresses* presses = nullptr;
    if (!presses) {
        presses = new FreshPresses();
        // The application owns it; a new application (a test's) gets its own.
        QObject::connect(presses, &QObject::destroyed, [] { presses = nullptr; });
    }
    return *presses;
}

bool FreshPresses::fresh(const QKeyEvent& event) {
    const FreshPresses& self = instance();
    if (&event == self.lastPress_ && event.timestamp() == self.lastPressTime_ && event.key() == self.lastPressKey_)
        return self.lastPressFresh_;
    return !event.isAutoRepeat();
}

bool FreshPresses::eventFilter(QObject* watched, QEvent* event) {
    // A platform's key event reaches a window first, then the widgets; only
    // that first arrival counts.
    if (watched->isWindowType()) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            lastPress_ = key;
            lastPressTime_ = key->timestamp();
            lastPressKey_ = key->key();
            lastPressFresh_ = holds_.press(identity(*key), key->timestamp(), key->isAutoRepeat());
        } else if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            holds_.release(identity(*key), key->timestamp(), key->isAutoRepeat());
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace panoly
