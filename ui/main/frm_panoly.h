// The main window frmPanoly: the board with its pieces, die, name labels,
// intro and podium pictures, the setup panel and the menu. It lays out the
// controls, draws what the game's Board says and wires input to the game;
// the pointer, the board's keys, the accessible texts and the announcements
// each live in a unit of their own.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <array>
#include <memory>

#include "announcer.h"
#include "board_descriptions.h"
#include "board_keyboard.h"
#include "board_pointer.h"
#include "board_scale.h"
#include "board_widget.h"
#include "borvan_funkce.h"
#include "frm_panoly_controls.h"
#include "hra.h"
#include "image_control.h"
#include "picture_box.h"
#include "screen_fit.h"
#include "pictures.h"
#include "setup_panel_widget.h"
#include "timer.h"

namespace panoly {

class FrmPanoly : public QMainWindow, public BoardView {
    Q_OBJECT
public:
    // The game's timers, and the Info window's, tick through `timers`: Qt's
    // driver in the program, a virtual clock in tests and tools. With no
    // random source the window makes the program's own, seeded from the time
    // of day; tests pass a scripted one.
    explicit FrmPanoly(TimerDriver& timers, RandomSource* random = nullptr, QWidget* parent = nullptr);
    ~FrmPanoly() override;

    // The one way in for tests and tools: the record of the controls (const;
    // the widgets it points to are live) and the game the window shows.
    const FrmPanolyControls& controls() const { return controls_; }
    Hra& hra() { return *hra_; }
    // What the window tells a screen reader: each event in one sentence.
    const Announcer& announcer() const { return *announcer_; }
    Announcer& announcer() { return *announcer_; }
    // The scale the board shows at on its screen.
    const BoardScale& boardScale() const { return screenFit_->scale(); }

protected:
    // The board's keys (BoardKeyboard); any other key goes to the window.
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The game's view: a part of the board has changed.
    void boardChanged(BoardPart part, int index) override;
    // The menu's commands.
    void mnuNovaHra_Click();
    void mnuKonec_Click();
    void mnuInfo_Click();

    void buildMenu();
    void buildBoard();
    void stackControls();
    // Every control of the board at its place and size at `boardScale()`, its
    // pictures and fonts with it. The pieces, the intro and the podium move
    // where the game puts them (boardChanged).
    void layOutBoard();
    void Form_Load();
    void syncAll();
    // A control under the opaque intro or podium, or wholly under the open
    // setup panel, is hidden: nobody sees it, so neither the mouse nor
    // assistive technology may find it.
    bool covered(const QWidget* w) const;
    void showPiece(int k);
    void showUncovered();
    // The intro, the podium or the panel came or went.
    void coverChanged();
    // The board marks the pieces a person may move now, with their keys'
    // numbers once the keyboard has been used on the board.
    void markOffer();

    // The game outlives every control: the destructor deletes the board widget,
    // with every control on it, before these members go.
    std::unique_ptr<RandomSource> ownRandom_;
    std::unique_ptr<Hra> hra_;
    Pictures pictures_;
    TimerDriver& timers_;
    FrmPanolyControls controls_;
    std::unique_ptr<BoardDescriptions> descriptions_;
    BoardPointer* pointer_ = nullptr;     // child of the board
    Announcer* announcer_ = nullptr;  // child of the board: the sentences' status bar is on it
    std::unique_ptr<BoardKeyboard> keyboard_;
    ScreenFit* screenFit_ = nullptr;  // child of the window
};

}  // namespace panoly
