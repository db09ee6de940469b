// The main window's controls by their names and indexes. The window builds
// them and owns them (through the board widget, their parent); the accessible
// descriptions name them, and tests and tools see the record through
// FrmPanoly::controls(). The record is const there, so nobody re-seats a
// control; the controls it points to are the live widgets, which tests drive
// with Qt's events as a player does.
#pragma once

#include <array>

#include "geometry.h"

class QAction;
class QLabel;

namespace panoly {

class BoardWidget;
class ImageControl;
class PictureBox;
class SetupPanelWidget;

struct FrmPanolyControls {
    BoardWidget* boardWidget = nullptr;                  // the client area, the board picture
    std::array<ImageControl*, kPieces + 1> imgFig{};     // 1..16
    std::array<ImageControl*, 7> imgKostka{};            // 0 the die, 1..6 the faces
    std::array<QLabel*, kPlayers + 1> lblJmenoHrace{};   // 1..4
    PictureBox* picUvod = nullptr;
    std::array<PictureBox*, 4> picStupne{};              // 0 podium, 1..3 slots
    SetupPanelWidget* frmStartHry = nullptr;
    QAction* mnuNovaHra = nullptr;
    QAction* mnuKonec = nullptr;
    QAction* mnuInfo = nullptr;
};

}  // namespace panoly
