// The main window's pictures in the embedded resources, as references into
// one cache: each is decoded when a control first paints it. So the board,
// the pieces and the die cost nothing at start-up while the intro covers
// them, and the podium nothing until a game ends.
// On screens of a high pixel ratio each is its @2x twin (see picture_file.h).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <array>

#include "board_scale.h"
#include "picture_cache.h"

namespace panoly {

class Pictures {
public:
    // Every picture at the board's scale from now on.
    void setScale(const BoardScale& scale);
    PictureRef board();
    PictureRef intro();
    PictureRef podium();
    PictureRef dieFace(int face);    // 1..6
    // A face flat on the board as it lies at the die's place: opaque, so a
    // face change repaints the die alone and nothing behind it.
    PictureRef dieOnBoard(int face);  // 1..6
    PictureRef piece(int player);    // 1..4
    // A piece a person may move now, with its mark (see marked_piece.h);
    // drawn the first time it is asked for.
    const QPixmap& markedPiece(int player);  // 1..4
    static QIcon programIcon();

private:
    PictureCache cache_;
    BoardScale scale_;
    std::array<QPixmap, 5> marked_;
};

}  // namespace panoly
