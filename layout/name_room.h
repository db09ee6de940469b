// The room a player's name has on the board: along its row from the label's
// left, up to the nearest place a piece can stand (a ring square, a home
// square, a yard slot) or the board's edge, less a small gap. Every corner
// gets the room of the tightest one, so no name is longer on the board than
// another only because of where its corner lies. Worked out by the compiler
// from the rules' tables and the labels' places: plain data, no Qt.
#pragma once

#include <algorithm>
#include <array>

#include "window_layout.h"

namespace panoly {

// A name's label as the board stores it: its height, in which rows it
// lies (a longer name widens it, never heightens it).
inline constexpr int kNameLabelHeight = 23;
// What a name keeps free before a square and before the board's edge.
inline constexpr int kNameGap = 3;

namespace detail {

// Whether a piece at `at` reaches into the rows of the name of `player`,
// right of the name's left.
constexpr bool inNameRow(Point at, int player) {
    const Point name = kNameLabelPlace[player];
    return at.y < name.y + kNameLabelHeight && at.y + kPieceHeight > name.y && at.x + kPieceWidth > name.x;
}

// How far `player`'s name reaches before it meets a square or the board's edge.
constexpr int freeRun(int player) {
    int bound = kBoardSize;
    const auto consider = [&](Point at) {
        if (inNameRow(at, player)) bound = std::min<int>(bound, at.x);
    };
    for (int i = 1; i <= kRingSquares; ++i) consider(kTrasa[i]);
    for (int i = 1; i <= kPieces; ++i) consider(kDomecek[i]);
    for (int i = 1; i <= kPieces; ++i) consider(kZaklad[i]);
    return bound - kNameLabelPlace[player].x;
}

constexpr int tightestRun() {
    int run = kBoardSize;
    for (int p = 1; p <= kPlayers; ++p) run = std::min(run, freeRun(p));
    return run;
}

// How high `player`'s name may rise: the foot of the lowest ring or home
// square above it within its room, or the board's top.
constexpr int ceiling(int player) {
    const Point name = kNameLabelPlace[player];
    int top = 0;
    const auto consider = [&](Point at) {
        const bool above = at.y + kPieceHeight <= name.y;
        const bool within = at.x < name.x + tightestRun() && at.x + kPieceWidth > name.x;
        if (above && within) top = std::max(top, at.y + kPieceHeight);
    };
    for (int i = 1; i <= kRingSquares; ++i) consider(kTrasa[i]);
    for (int i = 1; i <= kPieces; ++i) consider(kDomecek[i]);
    return top;
}

}  // namespace detail

// The room every name has, from its label's left to its far edge (the
// letters' outline included), in the board's pixels.
inline constexpr int kNameRoom = detail::tightestRun() - kNameGap;
static_assert(kNameRoom > 100, "a name has room for a few letters in every corner");

// The highest a name may rise where its letters would reach its yard, in
// the board's pixels: under the squares above it, or at the board's top.
inline constexpr std::array<int, kPlayers + 1> kNameCeiling{
    {0, detail::ceiling(1), detail::ceiling(2), detail::ceiling(3), detail::ceiling(4)}};
static_assert(kNameCeiling[1] == 0 && kNameCeiling[3] > 300, "the top names rise to the board's top, the bottom ones to the ring");

}  // namespace panoly
