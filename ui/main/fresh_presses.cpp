// FreshPresses: a held or bouncing key acts once.
#include "fresh_presses.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <cstring>

namespace panoly {

bool KeyHolds::press(std::uint32_t key, std::uint64_t time, bool flaggedRepeat) {
    Hold& hold = keys_[key];
    bool repeat = flaggedRepeat;
    const bool timed = time != 0;
    if (hold.down) {
        // Still down: a repeat, unless its release went astray long ago.
        repeat = repeat || !timed || (time >= hold.lastPress && time - hold.lastPress <= kRepeatGapMs);
    } else if (hold.releasedOnce && timed && time >= hold.lastRelease) {
        repeat = repeat || time - hold.lastRelease <= kBounceMs ||
                 (time >= hold.lastPress && time - hold.lastPress < kDoublePressMs);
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

bool ServerKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    // The X protocol's key event: its type (2 a press, 3 a release, the top
    // bit set for a sent event), the key code, a sequence number and the
    // server's time in milliseconds.
    const auto* bytes = static_cast<const unsigned char*>(message);
    const int type = bytes[0] & 0x7f;
    if (type != 2 && type != 3) return false;
    std::uint32_t time = 0;
    std::memcpy(&time, bytes + 4, sizeof time);
    record(bytes[1], type == 2, time);
    return false;
}

void ServerKeys::record(std::uint32_t keyCode, bool press, std::uint32_t time) {
    // The server's clock starts at 1 ms so that no event of it reads as untimed.
    const std::uint64_t at = std::uint64_t(time) + 1;
    if (!press) {
        holds_.release(keyCode, at, false);
        return;
    }
    if (holds_.press(keyCode, at, false)) ++presses_[keyCode];
}

std::uint64_t ServerKeys::presses(std::uint32_t keyCode) const {
    const auto it = presses_.find(keyCode);
    return it == presses_.end() ? 0 : it->second;
}

FreshPresses::FreshPresses() : QObject(QCoreApplication::instance()) {
    clock_.start();
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(&server_);
}

FreshPresses::~FreshPresses() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(&server_);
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
    FreshPresses& self = instance();
    if (self.server_.presses(event.nativeScanCode()) != 0) return self.freshByServer(event);
    if (&event == self.lastPress_ && event.timestamp() == self.lastPressTime_ && event.key() == self.lastPressKey_)
        return self.lastPressFresh_;
    return !event.isAutoRepeat();
}

bool FreshPresses::freshByServer(const QKeyEvent& event) {
    // The same event asked about twice gets the same answer.
    if (&event == asked_) return askedAnswer_;
    const std::uint32_t key = event.nativeScanCode();
    const std::uint64_t press = server_.presses(key);
    asked_ = &event;
    askedAnswer_ = event.type() == QEvent::KeyPress && acted_[key] != press;
    acted_[key] = press;
    return askedAnswer_;
}

std::uint64_t FreshPresses::timeOf(const QKeyEvent& event) const {
    // A copy a screen reader's bridge hands over carries no time: it is timed
    // as it arrives, one clock for all such copies.
    return event.timestamp() != 0 ? event.timestamp() : std::uint64_t(clock_.elapsed()) + 1;
}

bool FreshPresses::eventFilter(QObject* watched, QEvent* event) {
    // A platform's key event reaches a window first, then the widgets; only
    // that first arrival counts.
    if (watched->isWindowType()) {
        // A new key event: the answer about the last one (whose memory the
        // new one may reuse) is no answer about it.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) asked_ = nullptr;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            lastPress_ = key;
            lastPressTime_ = key->timestamp();
            lastPressKey_ = key->key();
            lastPressFresh_ = holds_.press(identity(*key), timeOf(*key), key->isAutoRepeat());
        } else if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            holds_.release(identity(*key), timeOf(*key), key->isAutoRepeat());
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace panoly
