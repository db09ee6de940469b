// The window's layout: where each control of the board that is no square of
// the rules sits, in the board's pixels (the client area's origin is the
// board's). The rules' squares are in geometry.h, and the intro's and the
// podium's stored places, which the rules move, in board.h. Plain constexpr
// data: no Qt, no state; the view, the picture generator and the tests read
// it here.
#pragma once

#include <array>

#include "geometry.h"

namespace panoly {

// A control's rectangle: top-left corner and size.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Where the die sits on the board: its top-left corner.
inline constexpr Point kDiePosition{258, 258};

// Podium: the picture covers the board; slots for places 1..3 lie on its steps.
inline constexpr std::array<Point, 4> kPodiumSlot{{
    {0, 0}, {265, 198}, {197, 223}, {322, 247},
}};

// Name label of each player 1..4: its top-left corner (a long name widens it
// to the right).
inline constexpr std::array<Point, kPlayers + 1> kNameLabelPlace{{
    {0, 0}, {91, 30}, {424, 32}, {425, 385}, {91, 385},
}};

// The setup panel "Nastavení hráčů" on the board, and its controls within it.
inline constexpr Rect kPanelPlace{8, 8, 360, 169};
inline constexpr std::array<Rect, kPlayers + 1> kCountOptionPlace{
    {{}, {96, 16, 65, 17}, {160, 16, 65, 17}, {224, 16, 65, 17}, {288, 16, 65, 17}}};
inline constexpr std::array<Rect, kPlayers + 1> kNameBoxPlace{
    {{}, {8, 64, 133, 25}, {8, 88, 133, 25}, {8, 112, 133, 25}, {8, 136, 133, 25}}};
inline constexpr std::array<Rect, kPlayers + 1> kComputerBoxPlace{
    {{}, {147, 68, 17, 17}, {147, 92, 17, 17}, {147, 116, 17, 17}, {147, 140, 17, 17}}};
inline constexpr Rect kStartButtonPlace{112, 96, 65, 25};
// The frame of the starting player's options, and the options within it:
// 0 "náhodně", then players 1..4.
inline constexpr Rect kStarterFramePlace{176, 40, 177, 121};
inline constexpr std::array<Rect, kPlayers + 1> kStarterOptionPlace{
    {{24, 96, 73, 17}, {24, 24, 145, 17}, {24, 40, 145, 17}, {24, 56, 145, 17}, {24, 72, 145, 17}}};
// The panel's captions: "Jméno hráče:", "Počet hráčů:", "PC:" in the panel,
// "Začíná:" in the starting player's frame.
inline constexpr std::array<Rect, 4> kCaptionPlace{
    {{8, 48, 89, 17}, {8, 16, 82, 17}, {144, 48, 25, 17}, {24, 8, 47, 17}}};

}  // namespace panoly
