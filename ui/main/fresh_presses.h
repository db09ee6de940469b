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
#pragma once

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
    // A key held down repeats far more often than this; a key that seems
    // held after a longer silence was released where this program could not
    // see it (another program had the keyboard), and its press is fresh.
    static constexpr std::uint64_t kRepeatGapMs = 1500;

    // Records a press and tells whether it is fresh.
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

// Sees every key event of the application once, where the platform hands it
// to a window (before any widget), and remembers whether each press was
// fresh. Every handler that acts on a key asks `fresh`. A key event a test
// sends straight to a widget, past the windows, is fresh unless flagged.
class FreshPresses : public QObject {
public:
    // Installs itself on the application, which owns it; one for all windows.
    static FreshPresses& instance();
    static bool fresh(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FreshPresses();
    KeyHolds holds_;
    // The press the platform handed over last, and what it was.
    const QKeyEvent* lastPress_ = nullptr;
    std::uint64_t lastPressTime_ = 0;
    int lastPressKey_ = 0;
    bool lastPressFresh_ = true;
};

}  // namespace panoly
