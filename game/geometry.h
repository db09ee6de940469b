// Board geometry: the named constants of the board and the three coordinate
// tables of the rules' squares, which place a 25 x 44 piece image on the
// 565 x 565 board. The board picture is drawn from these same tables, so
// every square sits under its coordinates. The intro's and the podium's
// stored places are in board.h; every other place on the board (the die,
// the name labels, the podium's slots, the setup panel) is the window's, in
// layout/window_layout.h. Plain constexpr data: no Qt, no state.
#pragma once

#include <array>
#include <cstdint>

namespace panoly {

using i16 = std::int16_t;

inline constexpr int kBoardSize = 565;       // client area and board picture, square
inline constexpr int kPieceWidth = 25;       // piece picture
inline constexpr int kPieceHeight = 44;
inline constexpr int kDieSize = 50;          // die face picture
inline constexpr int kRingSquares = 40;      // squares of the shared ring
inline constexpr int kPieces = 16;           // four pieces for each of four players
inline constexpr int kPlayers = 4;
inline constexpr int kPiecesPerPlayer = 4;
inline constexpr int kHomeOffset = 40;       // Pozice kHomeOffset + h is home square h (1..4)
inline constexpr int kHomeSquares = 4;

// Start square s(p) of player p: 1, 11, 21, 31.
constexpr int startSquare(int player) { return 10 * (player - 1) + 1; }
// Owner of piece k (1..16).
constexpr int ownerOf(int piece) { return (piece - 1) / kPiecesPerPlayer + 1; }
// First and last piece of player p.
constexpr int firstPiece(int player) { return 4 * player - 3; }
constexpr int lastPiece(int player) { return 4 * player; }

struct Point {
    i16 x;
    i16 y;
    friend constexpr bool operator==(Point, Point) = default;
};

// Ring squares 1..40, clockwise; entry 0 is unused so indexes match square numbers.
inline constexpr std::array<Point, kRingSquares + 1> kTrasa{{
    {0, 0},
    {42, 208}, {87, 208}, {133, 208}, {178, 208}, {223, 208},
    {223, 162}, {223, 116}, {223, 70}, {223, 24}, {271, 24},
    {318, 24}, {318, 70}, {318, 116}, {318, 162}, {318, 208},
    {363, 208}, {408, 208}, {453, 208}, {499, 208}, {499, 254},
    {499, 300}, {453, 300}, {408, 300}, {363, 300}, {318, 300},
    {318, 346}, {318, 392}, {318, 438}, {318, 484}, {271, 484},
    {223, 484}, {223, 438}, {223, 392}, {223, 346}, {223, 300},
    {178, 300}, {133, 300}, {87, 300}, {42, 300}, {42, 254},
}};

// Base slot of each piece 1..16 (slot i of player p belongs to piece 4(p-1)+i).
// Player 3's slots sit one pixel further right than player 2's: that is the board.
inline constexpr std::array<Point, kPieces + 1> kZaklad{{
    {0, 0},
    {87, 57}, {120, 57}, {87, 89}, {120, 89},
    {420, 57}, {454, 57}, {420, 89}, {454, 89},
    {421, 408}, {455, 408}, {421, 440}, {455, 440},
    {87, 408}, {120, 408}, {87, 440}, {120, 440},
}};

// Home squares; entry 4(p-1)+h is home square h of player p, 1 outermost.
inline constexpr std::array<Point, kPieces + 1> kDomecek{{
    {0, 0},
    {87, 254}, {133, 254}, {178, 254}, {223, 254},
    {271, 70}, {271, 116}, {271, 162}, {271, 208},
    {453, 254}, {408, 254}, {363, 254}, {318, 254},
    {271, 438}, {271, 392}, {271, 346}, {271, 300},
}};

}  // namespace panoly
