// Pictures: lazy decoding of the embedded pictures, at the screens' pixel ratio.
#include "pictures.h"

#include <QIcon>
#include <QString>

#include "picture_file.h"

namespace panoly {

const QPixmap& Pictures::load(QPixmap& slot, const char* path) {
    if (slot.isNull()) slot = assets::loadPicture(QString::fromLatin1(path));
    return slot;
}

const QPixmap& Pictures::board() { return load(board_, ":/pictures/board.jpg"); }
const QPixmap& Pictures::intro() { return load(intro_, ":/pictures/intro.jpg"); }
const QPixmap& Pictures::podium() { return load(podium_, ":/pictures/podium.jpg"); }

const QPixmap& Pictures::dieFace(int face) {
    const QByteArray path = ":/pictures/die" + QByteArray::number(face) + ".gif";
    return load(faces_[face], path.constData());
}

const QPixmap& Pictures::piece(int player) {
    const QByteArray path = ":/pictures/piece" + QByteArray::number(player) + ".gif";
    return load(pieces_[player], path.constData());
}

QIcon Pictures::programIcon() { return assets::loadIcon(QStringLiteral(":/pictures/panoly.ico")); }

}  // namespace panoly
