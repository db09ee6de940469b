// The board's keys: which key press throws the die and which moves a piece.
// A piece key is the key of the number row that carries 1 to 4 on the
// keyboard, whatever the layout prints on it (on the Czech layout `+ ě š č`
// unshifted, the digits with Shift), with or without Shift, or 1 to 4 of the
// numeric keypad. X11 and Wayland report the key's place as its scan code,
// which decides; where a platform gives no scan code, the characters the
// common layouts put on those keys do. The speech keys S and O go by the
// letter instead, wherever the layout types one.
#pragma once

#include <QString>
#include <Qt>

#include <QChar>

class QKeyEvent;

namespace panoly {

// What Qt delivers for one key press.
struct KeyPress {
    int key = 0;
    QString text;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode = 0;
};

KeyPress keyPressOf(const QKeyEvent& event);

// Space or Enter (of the main keys or the keypad), alone.
bool isThrowKey(const KeyPress& press);
// 1..4 for the key of the first to fourth piece, 0 for any other key.
int pieceKeyNumber(const KeyPress& press);
// What the Czech layout types on the key of piece n (1..4): + ě š č.
QChar czechNumberRowKey(int n);

// The keys that speak: S reads the whole situation, O the last announcement
// again, with or without Shift. They go by the letter wherever the layout
// types a Latin one (so on Dvorak and Colemak the keys marked S and O), and
// by the key's place (where S and O lie on the US layout) only where it
// types none, as on a Cyrillic or Greek layout.
enum class SpeechKey { None, Situation, Repeat };
SpeechKey speechKeyOf(const KeyPress& press);

}  // namespace panoly
