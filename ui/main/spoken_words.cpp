// Spoken words: names, places and moves in Czech.
#include "spoken_words.h"

#include <QStringList>

#include "hra.h"

namespace panoly {

QString playerName(const Hra& hra, int player) {
    const QString caption = QString::fromStdString(hra.board.labelCaption(player)).trimmed();
    return caption.isEmpty() ? QString::fromStdString(defaultPlayerName(player)) : caption;
}

QString playerTitle(const Hra& hra, int player) {
    const QString name = playerName(hra, player);
    return hra.state.Hraci[player][1] != 0 ? QStringLiteral("počítač ") + name : name;
}

QString finalPlaces(const Hra& hra) {
    QStringList places;
    const int players = hra.state.PocetHracu;
    for (int place = 1; place <= players; ++place)
        for (int p = 1; p <= players; ++p)
            if (hra.finalPlace(p) == place) places << QStringLiteral("%1. místo: %2").arg(place).arg(playerName(hra, p));
    return places.join(QStringLiteral(", "));
}

QString whereIs(int position) {
    if (position == 0) return QStringLiteral("v základně");
    if (position <= kRingSquares) return QStringLiteral("na poli %1").arg(position);
    return QStringLiteral("v domečku, na %1. poli").arg(position - kRingSquares);
}

QString moveFromTo(int from, int to) {
    const bool fromHome = from > kRingSquares;
    const bool toHome = to > kRingSquares;
    if (from == 0) return QStringLiteral("ze základny na start");
    if (fromHome) return QStringLiteral("z %1. na %2. pole domečku").arg(from - kRingSquares).arg(to - kRingSquares);
    if (toHome) return QStringLiteral("z pole %1 do domečku na %2. pole").arg(from).arg(to - kRingSquares);
    return QStringLiteral("z pole %1 na pole %2").arg(from).arg(to);
}

int pieceNumber(int piece) { return piece - firstPiece(ownerOf(piece)) + 1; }

}  // namespace panoly
