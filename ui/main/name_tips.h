// A name shortened on the board shows whole in a tip: where the mouse rests
// on it, where a click or a tap lands on it (a touch screen has no
// hovering), and under it when the keyboard comes to the die or a piece of
// its player. Its label lets the mouse through to the pieces, so the board
// asks which name lies under the mouse.
#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>

#include "geometry.h"

class QWidget;

namespace panoly {

class ImageControl;
class NameLabel;

class NameTips : public QObject {
public:
    // `playerOnTurn` names whose turn it is, the die's player, 0 for none;
    // `onBoard` whether a player's name is on the board for the eye, in the
    // game and under no cover (the blink hides it half the time, and a
    // player who rests on it or tabs to it still reads it).
    NameTips(QWidget* board, const std::array<NameLabel*, kPlayers + 1>& names, ImageControl* die,
             const std::array<ImageControl*, kPieces + 1>& pieces, std::function<int()> playerOnTurn,
             std::function<bool(int)> onBoard);

    // The player whose shown, shortened name lies at `onBoard`; 0 for none.
    int shortenedNameAt(QPoint onBoard) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The whole name of `player`, beside `globalPos`, for as long as the
    // mouse stays on the name.
    void show(int player, QPoint globalPos);
    bool shortened(int player) const;

    QWidget* board_;
    std::array<NameLabel*, kPlayers + 1> names_;
    ImageControl* die_;
    std::array<ImageControl*, kPieces + 1> pieces_;
    std::function<int()> playerOnTurn_;
    std::function<bool(int)> onBoard_;
};

}  // namespace panoly
