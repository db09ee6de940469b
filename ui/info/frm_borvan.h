// `FrmBorvan`, the Info window: a borderless 245 x 108 window that plays the
// maker's presentation and closes on a click or key press. It draws a
// `BorvanAnimace` and hands it the window's clicks and keys.
#pragma once

#include <QWidget>
#include <array>

#include "borvan_animace.h"

class QPlainTextEdit;

namespace panoly {
class TimerDriver;
}  // namespace panoly

namespace panoly::info {

class FrmBorvan final : public QWidget, private BorvanPohled {
public:
    // The seven timers tick through `timers`: Qt's driver in the program, a
    // virtual clock in tests and tools.
    explicit FrmBorvan(TimerDriver& timers);
    ~FrmBorvan() override;

    // Centres the window on the screen (that of `kde` when given) and starts
    // the animation.
    void Form_Load(const QWidget* kde = nullptr);

    BorvanAnimace& animace() { return animace_; }
    QWidget* ovladac(Ovladac o) { return ovladace_[static_cast<std::size_t>(o)]; }
    QPlainTextEdit* txtText() { return txtText_; }
    QColor barvaPozadi() const;

    // Creates, loads and shows the window application-modal, and returns at
    // once; the window deletes itself when it closes.
    static FrmBorvan* ukaz(TimerDriver& timers, const QWidget* kde = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void polohaZmenena(Ovladac o) override;
    void viditelnostZmenena(Ovladac o) override;
    void znakPripsan(char znak) override;
    void pismoZmeneno() override;
    void pozadiZmeneno() override;
    void zavrit() override;

    BorvanAnimace animace_;

    std::array<QWidget*, pocetOvladacu> ovladace_{};
    QPlainTextEdit* txtText_ = nullptr;
    bool stisknutoNaPozadi_ = false;
};

// The main window's Info command: loads the Info window, shows it
// application-modal and returns once it has closed. The caller's timers keep
// ticking meanwhile (a local event loop runs), but its windows take no input.
void otevriInfo(TimerDriver& timers, const QWidget* kde = nullptr);

}  // namespace panoly::info
