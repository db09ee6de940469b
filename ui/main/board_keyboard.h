// The main window's keys, while the panel and the Info window are closed:
// Space or Enter throws a live die, the number row's and the keypad's 1-4
// move the player's first to fourth piece when it is offered, S reads the
// whole situation and O the last announcement again; Escape closes a panel
// opened by mistake. A held or bouncing key acts once.
#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace panoly {

class Announcer;
class Hra;

class BoardKeyboard {
public:
    // `firstUse` runs as a key first acts on the board, before it acts: the
    // offer marks then carry the keys' numbers.
    BoardKeyboard(Hra& hra, Announcer& announcer, const QWidget& window, std::function<void()> firstUse)
        : hra_(hra), announcer_(announcer), window_(window), firstUse_(std::move(firstUse)) {}

    // Acts on `event` if it is one of these keys, and then accepts it;
    // false for any other key, which the window passes on.
    bool press(QKeyEvent& event);
    // A key of the board has acted; the mouse never sets it.
    bool used() const { return used_; }

private:
    Hra& hra_;
    Announcer& announcer_;
    const QWidget& window_;
    std::function<void()> firstUse_;
    bool used_ = false;
};

}  // namespace panoly
