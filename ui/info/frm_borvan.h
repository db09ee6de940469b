// `FrmBorvan`, the Info window: a borderless 245 x 108 window that plays the
// maker's presentation and closes on a click or key press. It draws an
// `InfoAnimation` and hands it the window's clicks and keys.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "info_animation.h"
#include "picture_cache.h"

class QPlainTextEdit;

namespace panoly {
class TimerDriver;
}  // namespace panoly

namespace panoly::info {

class FrmBorvan final : public QWidget, private InfoView {
public:
    // The seven timers tick through `timers`: Qt's driver in the program, a
    // virtual clock in tests and tools.
    explicit FrmBorvan(TimerDriver& timers);
    ~FrmBorvan() override;

    // Centres the window on the screen (that of `over` when given) and starts
    // the animation.
    void Form_Load(const QWidget* over = nullptr);

    InfoAnimation& animation() { return animation_; }
    QWidget* control(Control o) { return controls_[static_cast<std::size_t>(o)]; }
    QPlainTextEdit* txtText() { return txtText_; }
    QColor backgroundColour() const;

    // Creates, loads and shows the window application-modal, and returns at
    // once; the window deletes itself when it closes, and the control of
    // `over`'s window that had the keyboard gets it back.
    static FrmBorvan* open(TimerDriver& timers, const QWidget* over = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool keyTyped(const QKeyEvent* e);
    void moved(Control o) override;
    void visibilityChanged(Control o) override;
    void characterTyped(char c) override;
    void fontChanged() override;
    void backgroundChanged() override;
    void dismiss() override;

    InfoAnimation animation_;
    // Each picture is decoded when its control first shows: the maker's
    // picture only at the end of the animation, if at all.
    PictureCache pictures_;

    std::array<QWidget*, kControls> controls_{};
    QPlainTextEdit* txtText_ = nullptr;
    bool pressedOnBackground_ = false;
    // The window Info opened over and its control that had the keyboard.
    QPointer<QWidget> owner_;
    QPointer<QWidget> ownerFocus_;
};

// The main window's Info command: loads the Info window, shows it
// application-modal and returns once it has closed. The caller's timers keep
// ticking meanwhile (a local event loop runs), but its windows take no input.
void execInfo(TimerDriver& timers, const QWidget* over = nullptr);

}  // namespace panoly::info
