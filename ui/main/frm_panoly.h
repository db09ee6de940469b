// The main window frmPanoly: the board with its pieces, die, name labels,
// intro and podium pictures, the setup panel and the menu. It draws what the
// game's Board says and forwards clicks, keys and menu commands to the game;
// the game's timers tick through precise QTimers. Over a control a person can
// use just now the pointer is a pointing hand, and every control carries an
// accessible name in Czech that follows the game.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <array>
#include <memory>

#include "board_widget.h"
#include "borvan_funkce.h"
#include "hra.h"
#include "image_control.h"
#include "picture_box.h"
#include "pictures.h"
#include "timer.h"
#include "setup_panel_widget.h"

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

    Hra& hra() { return *hra_; }
    void boardChanged(BoardPart part, int index) override;

    // Controls by their names and indexes, for tests and tools.
    BoardWidget* board = nullptr;
    std::array<ImageControl*, kPieces + 1> imgFig{};     // 1..16
    std::array<ImageControl*, 7> imgKostka{};            // 0 the die, 1..6 the faces
    std::array<QLabel*, kPlayers + 1> lblJmenoHrace{};   // 1..4
    PictureBox* picUvod = nullptr;
    std::array<PictureBox*, 4> picStupne{};              // 0 podium, 1..3 slots
    SetupPanelWidget* frmStartHry = nullptr;
    QAction* mnuNovaHra = nullptr;
    QAction* mnuKonec = nullptr;
    QAction* mnuInfo = nullptr;

    void mnuNovaHra_Click();
    void mnuKonec_Click();
    void mnuInfo_Click();

    // The die takes a person's throw; piece k is offered to a person.
    bool dieLive() const;
    bool pieceLive(int k) const;
    // The name a player is known by: the label's caption, or "hráč p" while it is empty.
    QString playerName(int player) const;

protected:
    // Space or Enter throws a live die; 1-4 move the player's first to
    // fourth piece when it is offered. Only while the panel and the Info
    // window are closed.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildBoard();
    void stackControls();
    void Form_Load();
    void syncAll();
    bool personOnTurn() const;
    void describeDie();
    void describePiece(int k);
    void describePodium();
    void updatePointer();

    std::unique_ptr<RandomSource> ownRandom_;
    std::unique_ptr<Hra> hra_;
    Pictures pictures_;
    TimerDriver& timers_;
    bool infoOpen_ = false;
};

}  // namespace panoly
