// Spoken words: names, places and moves in Czech.
#include "spoken_words.h"

#include <QStringList>
#include <array>

#include "hra.h"

namespace panoly {

namespace {

// A name without the spaces around it, or "hráč p" where that leaves
// nothing to say.
QString bareName(const std::string& typed, int player) {
    const QString name = QString::fromStdString(typed).trimmed();
    return name.isEmpty() ? QString::fromStdString(defaultPlayerName(player)) : name;
}

// What a screen reader makes of a name: case and runs of spaces are not heard.
QString heard(const QString& name) { return name.simplified().toCaseFolded(); }

// "za žluté": the side a player plays, as Czech says it of any player.
const std::array<QString, kPlayers + 1> kPlaysAs{
    QString(), QStringLiteral("za žluté"), QStringLiteral("za zelené"), QStringLiteral("za červené"), QStringLiteral("za modré")};

}  // namespace

QString toldApart(const std::array<std::string, kPlayers + 1>& names, int players, int player) {
    const QString name = bareName(names[player], player);
    const QString heardName = heard(name);
    for (int other = 1; other <= players; ++other)
        if (other != player && heard(bareName(names[other], other)) == heardName)
            return name + u' ' + kPlaysAs[player];
    return name;
}

QString playerName(const Seats& seats, int player) { return toldApart(seats.names, seats.players, player); }

QString playerName(const Hra& hra, int player) { return playerName(hra.seats(), player); }

QString playerTitle(const Seats& seats, int player) {
    const QString name = playerName(seats, player);
    return seats.computer[player] ? QStringLiteral("počítač ") + name : name;
}

QString finalPlaces(const Seats& seats, const std::array<int, 4>& places) {
    QStringList out;
    const int players = seats.players;
    for (int place = 1; place <= players; ++place)
        for (int p = 1; p <= players; ++p)
            if ((places[p - 1] != 0 ? places[p - 1] : players) == place)
                out << QStringLiteral("%1. místo: %2").arg(place).arg(playerName(seats, p));
    return out.join(QStringLiteral(", "));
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
