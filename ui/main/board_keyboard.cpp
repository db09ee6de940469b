// BoardKeyboard: the board's keys, each acting once.
#include "board_keyboard.h"

#include <QKeyEvent>

#include "announcer.h"
#include "board_descriptions.h"
#include "board_keys.h"
#include "fresh_presses.h"
#include "hra.h"
#include "modal_guard.h"

namespace panoly {

bool BoardKeyboard::press(QKeyEvent& event) {
    // Escape closes a panel opened by mistake; the game goes on as it was.
    if (hra_.panel().visible() && !blockedByModal(&window_) && event.key() == Qt::Key_Escape) {
        if (FreshPresses::fresh(event)) hra_.closePanel();
        event.accept();
        return true;
    }
    if (!boardKeysAct(hra_, &window_)) return false;
    const KeyPress key = keyPressOf(event);
    const int pieceKey = pieceKeyNumber(key);
    const SpeechKey speech = speechKeyOf(key);
    if (!isThrowKey(key) && !pieceKey && speech == SpeechKey::None) return false;
    event.accept();
    // A held or bouncing key acts once: a throw or a move takes a fresh press.
    if (!FreshPresses::fresh(event)) return true;
    // The first key of the board brings the keys' numbers to the marks, also
    // to those of the offer this key makes.
    if (!used_) {
        used_ = true;
        firstUse_();
    }
    if (isThrowKey(key))
        hra_.clickDie();
    else if (pieceKey)
        hra_.clickPiece(hra_.pieceOfPlayerOnTurn(pieceKey));
    else if (speech == SpeechKey::Situation)
        announcer_.readSituation();
    else
        announcer_.repeatLast();
    return true;
}

}  // namespace panoly
