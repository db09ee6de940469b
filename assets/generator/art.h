// The artwork of both windows. Each function paints one picture; main.cpp
// decides the file formats.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace draw {

// Device pixels per logical pixel of every picture drawn from now on: 1 for
// the pictures at the size the windows lay them out, 2 for their @2x twins.
// The art is painted in logical pixels either way.
void setPixelRatio(int ratio);
int pixelRatio();

// A blank picture of w x h logical pixels at the current pixel ratio; a
// painter on it works in logical pixels.
QImage canvas(int w, int h, QColor fill = Qt::transparent);

// Player colours in turn order: yellow, green, red, blue. Besides the hue they
// step down in lightness (yellow, green, then red and blue), which is what
// tells them apart to a player who confuses red with green or blue with green.
QColor playerColour(int player);

// The shape each player's pawns carry on the head, so that no one has to
// tell the players apart by colour alone.
enum class PawnMark { None, Dot, Triangle, Square, Cross };
PawnMark playerMark(int player);

// A shaded pawn filling `box` (drawn for a 25 x 44 box, scaled to any other),
// with `mark` on its head.
void paintPawn(QPainter& p, const QRectF& box, const QColor& base, PawnMark mark = PawnMark::None);
// A red die showing `face`, filling `box`.
void paintDie(QPainter& p, const QRectF& box, int face);

// Main window.
QImage board();
QImage intro();
QImage podium();
QImage dieFace(int face);      // 50 x 50, transparent surround
QImage piece(int player);      // 25 x 44, transparent surround
QImage programIcon();          // 32 x 32, transparent surround
// The program icon for the desktop, painted at `size` x `size` pixels with a
// soft edge (true alpha), whatever the pixel ratio.
QImage programIconAt(int size);
// The program icon's art on a 32 x 32 square in the painter's coordinates.
void paintProgramIcon(QPainter& p);

// Info window.
QImage emblem();               // 32 x 32, opaque
QImage arrowPointer();         // 32 x 32, transparent surround
QImage hourglassPointer();     // 32 x 32, transparent surround
QImage shortcutIcon(bool selected);  // 83 x 57, opaque
QImage toolWindow();           // 500 x 300, opaque
QImage finalPicture();         // 235 x 98, opaque

}  // namespace draw
