// Pictures: the resource paths of the main window's pictures.
#include "pictures.h"

#include <array>

#include "geometry.h"
#include "marked_piece.h"
#include "window_layout.h"
#include "picture_file.h"

namespace panoly {

namespace {
// Entry 0 is null, so a face or player number indexes the table directly; the ref functions check
// 1..6 or 1..4 first and hand back an empty PictureRef otherwise.
constexpr std::array<const char*, 7> kDieFaces{nullptr,
                                               ":/pictures/die1.gif",
                                               ":/pictures/die2.gif",
                                               ":/pictures/die3.gif",
                                               ":/pictures/die4.gif",
                                               ":/pictures/die5.gif",
                                               ":/pictures/die6.gif"};
constexpr std::array<const char*, 5> kPiecePictures{nullptr, ":/pictures/piece1.gif", ":/pictures/piece2.gif",
                                                    ":/pictures/piece3.gif", ":/pictures/piece4.gif"};

constexpr const char* kBoard = ":/pictures/board.jpg";
}  // namespace

void Pictures::setScale(const BoardScale& scale) {
    // An equal scale returns at once and keeps the cache and marked pieces; a new one rescales the
    // cache and empties marked_, so each marked piece is drawn again at the new factor on its next
    // request.
    if (scale == scale_) return;
    scale_ = scale;
    cache_.setScale(scale.factor());
    marked_ = {};
}

PictureRef Pictures::board() { return cache_.ref(kBoard); }
PictureRef Pictures::intro() { return cache_.ref(":/pictures/intro.jpg"); }
PictureRef Pictures::podium() { return cache_.ref(":/pictures/podium.jpg"); }
PictureRef Pictures::dieFace(int face) { return face >= 1 && face <= 6 ? cache_.ref(kDieFaces[face]) : PictureRef(); }
PictureRef Pictures::dieOnBoard(int face) {
    // The face is taken from the board picture at the die's scaled position.
    return face >= 1 && face <= 6 ? cache_.flattened(kDieFaces[face], kBoard, scale_.point(kDiePosition))
                                  : PictureRef();
}
PictureRef Pictures::piece(int player) { return player >= 1 && player <= 4 ? cache_.ref(kPiecePictures[player]) : PictureRef(); }

const QPixmap& Pictures::markedPiece(int player) {
    QPixmap& marked = marked_.at(static_cast<size_t>(player));
    // A null pixmap means this player's marked piece is not drawn yet at this scale; it is drawn
    // once from the plain piece, at that picture's pixel ratio times the board factor, and then
    // served from marked_.
    if (marked.isNull()) {
        const QPixmap& own = cache_.pixmap(kPiecePictures.at(static_cast<size_t>(player)));
        marked = QPixmap::fromImage(panoly::markedPiece(own.toImage(), own.devicePixelRatio() * scale_.factor()));
    }
    return marked;
}

QIcon Pictures::programIcon() { return assets::loadIcon(QStringLiteral(":/pictures/panoly.ico")); }

}  // namespace panoly
