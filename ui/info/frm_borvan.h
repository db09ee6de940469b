// `FrmBorvan`, the Info window: a borderless 245 x 108 window that plays the
// maker's presentation and closes on a click or key press. It draws a
// `BorvanAnimace` and hands it the window's clicks and keys.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "borvan_animace.h"

class QPlainTextEdit;

namespace panoly {
class QtTimerDriver;
class VirtualClock;
}  // namespace panoly

namespace panoly::info {

class FrmBorvan final : public QWidget, private BorvanPohled {
public:
    // What drives the seven timers: precise Qt timers in the program, a
    // virtual clock owned by the window in tests.
    enum class Hodiny { Qt, Virtualni };

    explicit FrmBorvan(Hodiny hodiny = Hodiny::Qt);
    ~FrmBorvan() override;

    // Centres the window on the screen (that of `kde` when given) and starts
    // the animation.
    void Form_Load(const QWidget* kde = nullptr);

    BorvanAnimace& animace() { return animace_; }
    // Null unless built with Hodiny::Virtualni.
    VirtualClock* virtualniHodiny() { return virtualClock_.get(); }
    QWidget* ovladac(Ovladac o) { return ovladace_[static_cast<std::size_t>(o)]; }
    QPlainTextEdit* txtText() { return txtText_; }
    QColor barvaPozadi() const;

    // Creates, loads and shows the window application-modal, and returns at
    // once; the window deletes itself when it closes.
    static FrmBorvan* ukaz(const QWidget* kde = nullptr, Hodiny hodiny = Hodiny::Qt);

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

    // Model first: the drivers below must go before the timers they drive.
    BorvanAnimace animace_;
    std::unique_ptr<QtTimerDriver> qtDriver_;
    std::unique_ptr<VirtualClock> virtualClock_;

    std::array<QWidget*, pocetOvladacu> ovladace_{};
    QPlainTextEdit* txtText_ = nullptr;
    bool stisknutoNaPozadi_ = false;
};

// The main window's Info command: loads the Info window, shows it
// application-modal and returns once it has closed. The caller's timers keep
// ticking meanwhile (a local event loop runs), but its windows take no input.
void otevriInfo(const QWidget* kde = nullptr);

}  // namespace panoly::info
