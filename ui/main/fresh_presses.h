// A held key acts once. Which key presses are a person's fresh press, and
// which are the same key still held down or bouncing:
// - a repeat the platform flags (Wayland's, and X11's where Qt sees it);
// - X11's held key as a release and a press with one time stamp, which Qt
//   does not always flag;
// - a held key pressed again without a release (X11 with detectable
//   auto-repeat);
// - a contact that bounces: released and pressed again within a few
//   milliseconds, as a key pressed twice back to back.
// A throw, a move, the speech keys, START by Enter and Escape act on a fresh
// press only, so the press that started a game, its bounce or its repeat
// never throws in it.
//
// On X11 the judge is the X server's own record of the key, read as the
// events arrive: Qt does not always flag a held key's release/press pair
// (it misses it when the press is not yet queued), and while a screen
// reader watches the keys Qt hands the program copies made after the
// reader's answer, without the server's time. Each physical press of a key
// there is one press; the first key event of it that a handler asks about
// acts, and none after it, however late and however often it comes.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>

#include <cstdint>
#include <unordered_map>

class QKeyEvent;

namespace panoly {

// The bookkeeping, by a key's identity and the platform's time stamps in
// milliseconds (0 where the platform gives none: then only the flag and a
// key still down tell a repeat).
class KeyHolds {
public:
    // A key released and pressed again this soon is the same press.
    static constexpr std::uint64_t kBounceMs = 40;
    // Nobody presses one key twice this fast (a quick double tap takes well
    // over a tenth of a second from press to press): a second press sooner
    // is the first one bouncing, however its release fell.
    static constexpr std::uint64_t kDoublePressMs = 100;
    // A key held down repeats far more often than this; a key that seems
    // held after a longer silence was released where this program could not
    // see it (another program had the keyboard), and its press is fresh.
    static constexpr std::uint64_t kRepeatGapMs = 1500;

    // Records a press and tells whether it is fresh. A time of 0 means the
    // platform gave none.
    bool press(std::uint32_t key, std::uint64_t time, bool flaggedRepeat);
    void release(std::uint32_t key, std::uint64_t time, bool flaggedRepeat);

private:
    struct Hold {
        bool down = false;
        bool releasedOnce = false;
        std::uint64_t lastPress = 0;
        std::uint64_t lastRelease = 0;
    };
    std::unordered_map<std::uint32_t, Hold> keys_;
};

// The X server's key events as they arrive, before Qt reads them: each key's
// physical presses, counted. A press is a new one unless the server repeats
// the key (a press with no release, or a release and a press at one time) or
// the key bounces (pressed again within KeyHolds::kBounceMs of its release,
// or KeyHolds::kDoublePressMs of its last press).
class ServerKeys : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // How many physical presses the key (the server's key code) has had;
    // 0 for a key the server has not reported.
    std::uint64_t presses(std::uint32_t keyCode) const;
    // Feeds one event as the server sends it: a key code, press or release,
    // the server's time.
    void record(std::uint32_t keyCode, bool press, std::uint32_t time);

private:
    KeyHolds holds_;
    std::unordered_map<std::uint32_t, std::uint64_t> presses_;
};

// Sees every key event of the application once, where the platform hands it
// to a window (before any widget), and remembers whether each press was
// fresh. Every handler that acts on a key asks `fresh`. A key event a test
// sends straight to a widget, past the windows, is fresh unless flagged.
class FreshPresses : public QObject {
public:
    // Installs itself on the application, which owns it; one for all windows.
    static FreshPresses& instance();
    static bool fresh(const QKeyEvent& event);
    ServerKeys& serverKeys() { return server_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FreshPresses();
    ~FreshPresses() override;
    bool freshByServer(const QKeyEvent& event);
    std::uint64_t timeOf(const QKeyEvent& event) const;
    KeyHolds holds_;
    ServerKeys server_;
    // The server's press of each key that has acted already.
    std::unordered_map<std::uint32_t, std::uint64_t> acted_;
    // The key event being delivered now, if it has been asked about, and the
    // answer, for a second question on its way.
    const QKeyEvent* asked_ = nullptr;
    bool askedAnswer_ = false;
    // Times the events the platform gives no time (a screen reader's copies).
    QElapsedTimer clock_;
    // The press the platform handed over last, and what it was.
    const QKeyEvent* lastPress_ = nullptr;
    std::uint64_t lastPressTime_ = 0;
    int lastPressKey_ = 0;
    bool lastPressFresh_ = true;
};

}  // namespace panoly
