// Board keys: Space/Enter, and the number row and keypad keys 1-4 on any layout.
#include "board_keys.h"

#include <QKeyEvent>
#include <array>

namespace panoly {

namespace {

// XKB key codes (evdev + 8), which Qt gives as the scan code on X11 and
// Wayland: the number row's 1..4 and the keypad's 1..4.
constexpr std::array<quint32, 5> kNumberRowCodes{0, 10, 11, 12, 13};
constexpr std::array<quint32, 5> kKeypadCodes{0, 87, 88, 89, 83};
// The same codes of the keys that carry S and O on the US layout.
constexpr quint32 kKeyCodeS = 39;
constexpr quint32 kKeyCodeO = 32;

// Without a scan code: what the number row's keys 1..4 type on the US,
// Czech (QWERTZ and QWERTY), Slovak, German and French layouts, unshifted
// and shifted, where a character means one key only. The French `"` and `'`
// (3 and 4 unshifted) are left out: `"` is the German shifted 2.
struct TypedOn {
    char16_t ch;
    int number;
};
// What the Czech layout types, unshifted, on the number row's 1..4.
constexpr std::array<char16_t, 5> kCzechNumberRow{0, u'+', u'ě', u'š', u'č'};
constexpr std::array<TypedOn, 14> kTypedOnNumberRow{{
    {u'1', 1}, {u'2', 2}, {u'3', 3}, {u'4', 4},
    {kCzechNumberRow[1], 1}, {kCzechNumberRow[2], 2}, {u'ľ', 2},  // Czech, Slovak
    {kCzechNumberRow[3], 3}, {kCzechNumberRow[4], 4},
    {u'&', 1}, {u'é', 2},                                   // French
    {u'!', 1}, {u'@', 2}, {u'§', 3},                        // US and German, shifted
}};

bool onlyShiftOrKeypad(Qt::KeyboardModifiers modifiers) {
    return (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

int indexOf(const std::array<quint32, 5>& codes, quint32 code) {
    for (int n = 1; n <= 4; ++n)
        if (codes[n] == code) return n;
    return 0;
}

}  // namespace

QChar czechNumberRowKey(int n) { return n >= 1 && n <= 4 ? QChar(kCzechNumberRow[n]) : QChar(); }

KeyPress keyPressOf(const QKeyEvent& event) {
    return {event.key(), event.text(), event.modifiers(), event.nativeScanCode()};
}

bool isThrowKey(const KeyPress& press) {
    if (!onlyShiftOrKeypad(press.modifiers)) return false;
    return press.key == Qt::Key_Space || press.key == Qt::Key_Return || press.key == Qt::Key_Enter;
}

int pieceKeyNumber(const KeyPress& press) {
    if (!onlyShiftOrKeypad(press.modifiers)) return 0;  // Ctrl, Alt, AltGr and Super combinations are commands
    if (press.scanCode != 0) {
        if (const int n = indexOf(kNumberRowCodes, press.scanCode)) return n;
        return indexOf(kKeypadCodes, press.scanCode);
    }
    if (press.key >= Qt::Key_1 && press.key <= Qt::Key_4) return press.key - Qt::Key_1 + 1;
    if (press.key == Qt::Key_Dollar) return 4;  // US and German, shifted
    if (press.text.size() != 1) return 0;
    const QChar typed = press.text.at(0).toLower();
    for (const TypedOn& t : kTypedOnNumberRow)
        if (typed == QChar(t.ch)) return t.number;
    return 0;
}

SpeechKey speechKeyOf(const KeyPress& press) {
    if ((press.modifiers & ~Qt::ShiftModifier) != Qt::NoModifier) return SpeechKey::None;
    // Where the layout types a Latin letter (QWERTY, QWERTZ, AZERTY, Dvorak,
    // Colemak), the key marked S or O is meant, wherever it lies.
    if (press.text.size() == 1 && press.text.at(0).isLetter() && press.text.at(0).script() == QChar::Script_Latin) {
        const QChar typed = press.text.at(0).toLower();
        if (typed == u's') return SpeechKey::Situation;
        if (typed == u'o') return SpeechKey::Repeat;
        return SpeechKey::None;
    }
    // Elsewhere (Cyrillic, Greek) the key in the place of the US S or O.
    if (press.scanCode != 0) {
        if (press.scanCode == kKeyCodeS) return SpeechKey::Situation;
        if (press.scanCode == kKeyCodeO) return SpeechKey::Repeat;
        return SpeechKey::None;
    }
    if (press.key == Qt::Key_S) return SpeechKey::Situation;
    if (press.key == Qt::Key_O) return SpeechKey::Repeat;
    return SpeechKey::None;
}

}  // namespace panoly
