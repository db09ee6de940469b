// What Qt delivers for the keys of the number row and the numeric keypad on
// the keyboard layouts Panoly's players use (key code, text, modifiers and
// the XKB scan code that X11 and Wayland report), and the piece each one
// moves: 1..4 for the first to fourth piece, 0 for none; and the keys that
// speak, S and O.
#pragma once

#include <QString>
#include <Qt>
#include <vector>

namespace panoly::testing {

struct LayoutKey {
    const char* name;
    int key;
    const char16_t* text;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    int piece;
    char speech = 0;  // 'S' reads the situation, 'O' the last announcement
};

inline const std::vector<LayoutKey>& layoutKeys() {
    using Qt::Key;
    constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    static const std::vector<LayoutKey> keys{
        {"Us_1", Qt::Key_1, u"1", none, 10, 1}, {"Us_2", Qt::Key_2, u"2", none, 11, 2},
        {"Us_3", Qt::Key_3, u"3", none, 12, 3}, {"Us_4", Qt::Key_4, u"4", none, 13, 4},
        {"UsShift_1", Qt::Key_Exclam, u"!", shift, 10, 1}, {"UsShift_2", Qt::Key_At, u"@", shift, 11, 2},
        {"UsShift_3", Qt::Key_NumberSign, u"#", shift, 12, 3}, {"UsShift_4", Qt::Key_Dollar, u"$", shift, 13, 4},
        // Czech QWERTZ and QWERTY share the number row: + ě š č, digits with Shift.
        {"Cz_1", Qt::Key_Plus, u"+", none, 10, 1}, {"Cz_2", 0x11a, u"ě", none, 11, 2},
        {"Cz_3", 0x160, u"š", none, 12, 3}, {"Cz_4", 0x10c, u"č", none, 13, 4},
        {"CzShift_1", Qt::Key_1, u"1", shift, 10, 1}, {"CzShift_2", Qt::Key_2, u"2", shift, 11, 2},
        {"CzShift_3", Qt::Key_3, u"3", shift, 12, 3}, {"CzShift_4", Qt::Key_4, u"4", shift, 13, 4},
        {"CzCapsLock_2", 0x11a, u"Ě", none, 11, 2},
        {"Sk_1", Qt::Key_Plus, u"+", none, 10, 1}, {"Sk_2", 0x13d, u"ľ", none, 11, 2},
        {"Sk_3", 0x160, u"š", none, 12, 3}, {"Sk_4", 0x10c, u"č", none, 13, 4},
        {"SkShift_4", Qt::Key_4, u"4", shift, 13, 4},
        {"De_1", Qt::Key_1, u"1", none, 10, 1}, {"De_4", Qt::Key_4, u"4", none, 13, 4},
        {"DeShift_1", Qt::Key_Exclam, u"!", shift, 10, 1}, {"DeShift_2", Qt::Key_QuoteDbl, u"\"", shift, 11, 2},
        {"DeShift_3", Qt::Key_section, u"§", shift, 12, 3}, {"DeShift_4", Qt::Key_Dollar, u"$", shift, 13, 4},
        {"Fr_1", Qt::Key_Ampersand, u"&", none, 10, 1}, {"Fr_2", Qt::Key_Eacute, u"é", none, 11, 2},
        {"Fr_3", Qt::Key_QuoteDbl, u"\"", none, 12, 3}, {"Fr_4", Qt::Key_Apostrophe, u"'", none, 13, 4},
        {"FrShift_1", Qt::Key_1, u"1", shift, 10, 1}, {"FrShift_3", Qt::Key_3, u"3", shift, 12, 3},
        {"Keypad_1", Qt::Key_1, u"1", keypad, 87, 1}, {"Keypad_2", Qt::Key_2, u"2", keypad, 88, 2},
        {"Keypad_3", Qt::Key_3, u"3", keypad, 89, 3}, {"Keypad_4", Qt::Key_4, u"4", keypad, 83, 4},
        {"KeypadNumLockOff_1", Qt::Key_End, u"", keypad, 87, 1},
        // Where the platform gives no scan code, the characters decide.
        {"CzNoScanCode_1", Qt::Key_Plus, u"+", none, 0, 1}, {"CzNoScanCode_3", 0x160, u"š", none, 0, 3},
        {"UsNoScanCode_2", Qt::Key_2, u"2", none, 0, 2},
        // Keys that are no piece key on any layout.
        {"UsShiftEqualsIsPlus", Qt::Key_Plus, u"+", shift, 21, 0},
        {"KeypadPlus", Qt::Key_Plus, u"+", keypad, 86, 0},
        {"Us_5", Qt::Key_5, u"5", none, 14, 0}, {"Us_0", Qt::Key_0, u"0", none, 19, 0},
        {"CtrlAnd1", Qt::Key_1, u"1", Qt::ControlModifier, 10, 0},
        {"AltAnd1", Qt::Key_1, u"1", Qt::AltModifier, 10, 0},
        {"CzAltGr_2", Qt::Key_AsciiTilde, u"~", Qt::GroupSwitchModifier, 11, 0},
        {"LetterA", Qt::Key_A, u"a", none, 38, 0},
        // S and O by the letter where the layout types a Latin one, wherever
        // the key lies.
        {"Us_S", Qt::Key_S, u"s", none, 39, 0, 'S'}, {"Us_O", Qt::Key_O, u"o", none, 32, 0, 'O'},
        {"UsShift_S", Qt::Key_S, u"S", shift, 39, 0, 'S'}, {"CzCapsLock_O", Qt::Key_O, u"O", none, 32, 0, 'O'},
        {"Cz_S", Qt::Key_S, u"s", none, 39, 0, 'S'}, {"Fr_O", Qt::Key_O, u"o", none, 32, 0, 'O'},
        {"Dvorak_S", Qt::Key_S, u"s", none, 47, 0, 'S'}, {"Dvorak_O", Qt::Key_O, u"o", none, 39, 0, 'O'},
        {"DvorakShift_S", Qt::Key_S, u"S", shift, 47, 0, 'S'},
        {"Dvorak_LOnTheUsO", Qt::Key_R, u"r", none, 32, 0},
        {"Colemak_S", Qt::Key_S, u"s", none, 40, 0, 'S'}, {"Colemak_O", Qt::Key_O, u"o", none, 47, 0, 'O'},
        {"Colemak_ROnTheUsS", Qt::Key_R, u"r", none, 39, 0}, {"Colemak_YOnTheUsO", Qt::Key_Y, u"y", none, 32, 0},
        // Where the layout types no Latin letter, the places of the US S and O.
        {"Ru_S", 0x42b, u"ы", none, 39, 0, 'S'}, {"Ru_O", 0x429, u"щ", none, 32, 0, 'O'},
        {"Uk_S", 0x406, u"і", none, 39, 0, 'S'},
        {"Gr_S", 0x3a3, u"σ", none, 39, 0, 'S'}, {"Gr_O", 0x39f, u"ο", none, 32, 0, 'O'},
        {"UsNoScanCode_S", Qt::Key_S, u"s", none, 0, 0, 'S'}, {"UsNoScanCode_O", Qt::Key_O, u"o", none, 0, 0, 'O'},
        // Letters that are neither, and S and O with a command modifier.
        {"RuNoScanCode_S", 0x42b, u"ы", none, 0, 0},
        {"CtrlS", Qt::Key_S, u"\x13", Qt::ControlModifier, 39, 0}, {"AltO", Qt::Key_O, u"o", Qt::AltModifier, 32, 0},
    };
    return keys;
}

}  // namespace panoly::testing
