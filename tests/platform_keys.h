// Keys as the platform hands them to a window, with the platform's time
// stamp: the one way real keys come, through the window to the widget with
// the keyboard. What an X11 server or a Wayland compositor sends for a key
// held down is built from these.
#pragma once

#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace panoly::testing {

// One key of the US layout: what Qt reports and where the key lies.
struct PlatformKey {
    int key;
    QString text;
    quint32 scanCode;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

inline const PlatformKey kSpace{Qt::Key_Space, QStringLiteral(" "), 65};
inline const PlatformKey kReturn{Qt::Key_Return, QStringLiteral("\r"), 36};
inline const PlatformKey kDigit1{Qt::Key_1, QStringLiteral("1"), 10};
inline const PlatformKey kEscape{Qt::Key_Escape, QStringLiteral("\x1b"), 9};

// The event goes to the window with the keyboard (an open Info window's), or
// to `fallback` while none has it.
inline void sendPlatformKey(QWindow* fallback, QEvent::Type type, const PlatformKey& k, ulong time,
                            bool flaggedRepeat = false) {
    QWindow* to = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : fallback;
    QWindowSystemInterface::handleExtendedKeyEvent(to, time, type, k.key, k.modifiers, k.scanCode, 0, 0, k.text,
                                                   flaggedRepeat);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// How a platform repeats a key held down, one repeat at a time.
enum class Repeat {
    Wayland,          // the client repeats the press, flagged
    X11Flagged,       // a release and a press with one time stamp, flagged by Qt
    X11Pair,          // the same pair where Qt did not see it coming: unflagged
    X11Detectable,    // presses without releases, unflagged
};

inline const char* nameOf(Repeat r) {
    switch (r) {
    case Repeat::Wayland: return "Wayland";
    case Repeat::X11Flagged: return "X11Flagged";
    case Repeat::X11Pair: return "X11Pair";
    case Repeat::X11Detectable: return "X11Detectable";
    }
    return "";
}

inline void sendRepeat(QWindow* fallback, Repeat r, const PlatformKey& k, ulong time) {
    switch (r) {
    case Repeat::Wayland:
        sendPlatformKey(fallback, QEvent::KeyPress, k, time, true);
        break;
    case Repeat::X11Flagged:
    case Repeat::X11Pair: {
        const bool flagged = r == Repeat::X11Flagged;
        sendPlatformKey(fallback, QEvent::KeyRelease, k, time, flagged);
        sendPlatformKey(fallback, QEvent::KeyPress, k, time, flagged);
        break;
    }
    case Repeat::X11Detectable:
        sendPlatformKey(fallback, QEvent::KeyPress, k, time, false);
        break;
    }
}

}  // namespace panoly::testing
