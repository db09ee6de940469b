// Announcer: the game told in Czech sentences, for screen readers.
#include "announcer.h"

#include <QAccessibleEvent>
#include <QStringList>
#include <QWidget>

#include "spoken_news.h"
#include "spoken_words.h"

namespace panoly {

namespace {

// Capitalises only the first character; an empty sentence comes back unchanged.
QString titled(QString sentence) {
    if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
    return sentence;
}

}  // namespace

// The announcer is parented to the board, so it is destroyed with it. The seats are copied now and
// only change through seated(); active_ is read once here, and the observer keeps it current
// afterwards.
Announcer::Announcer(const Hra& hra, QWidget* board) : QObject(board), hra_(hra), board_(board), seats_(hra.seats()) {
    active_ = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
}

Announcer::~Announcer() { QAccessible::removeActivationObserver(this); }

void Announcer::accessibilityActiveChanged(bool active) { active_ = active; }

void Announcer::seated(const Seats& seats) { seats_ = seats; }

// The turn, panel and queue state is reset even when no screen reader is active, so news from an
// earlier game is never read out later.
void Announcer::started(int players, int first) {
    thrownThisTurn_ = false;
    // What the replaced game did behind the panel is no news any more.
    panelOpen_ = false;
    pending_.clear();
    missed_.clear();
    missedLeftOut_ = false;
    if (!active_) return;
    QStringList who;
    for (int p = 1; p <= players; ++p) who << playerTitle(seats_, p);
    say({QStringLiteral("Nová hra: %1. Začíná %2.").arg(who.join(QStringLiteral(", ")), playerTitle(seats_, first))});
    // The next deliver() sets this back to 0. So dieLive() uses the short "Může házet." only while
    // the turn's announcement is still queued with it; after that, the player's name is said
    // again.
    turnAnnouncedFor_ = first;
}

void Announcer::turnPassed(int player) {
    thrownThisTurn_ = false;
    if (!active_) return;
    say({QStringLiteral("Na tahu je %1.").arg(playerTitle(seats_, player))});
    turnAnnouncedFor_ = player;
}

// Three wordings: right after the turn announcement, after a throw earlier in the same turn
// ("znovu"), or otherwise with the name.
void Announcer::dieLive(int player) {
    if (!active_ || seats_.computer[player]) return;  // a computer throws by itself
    if (turnAnnouncedFor_ == player)
        say({QStringLiteral("Může házet.")});
    else if (thrownThisTurn_)
        say({QStringLiteral("%1 může házet znovu.").arg(playerName(seats_, player))});
    else
        say({QStringLiteral("%1 může házet.").arg(playerName(seats_, player))});
}

void Announcer::thrown(const ThrowEvent& thrown) {
    // The throw is kept even when inactive, because offeredPieces() and readSituation() list its
    // offers later.
    thrownThisTurn_ = true;
    lastThrow_ = thrown;
    if (!active_) return;
    QStringList event{QStringLiteral("%1 hází %2.").arg(playerName(seats_, thrown.player)).arg(thrown.hod)};
    if (thrown.count == 0)
        event << QStringLiteral("Nelze táhnout.");
    else if (!seats_.computer[thrown.player])
        event << offeredPieces();
    say(event);
}

void Announcer::moved(const MoveEvent& move) {
    if (!active_) return;
    QStringList event{QStringLiteral("%1 táhne figurkou %2 %3.")
                          .arg(playerName(seats_, move.player))
                          .arg(pieceNumber(move.piece))
                          .arg(moveFromTo(move.from, move.to))};
    if (move.captured)
        event << QStringLiteral("%1 má figurku %2 zpět v základně.")
                     .arg(playerName(seats_, ownerOf(move.captured)))
                     .arg(pieceNumber(move.captured));
    if (move.place)
        event << QStringLiteral("%1 má všechny figurky v domečku, je na %2. místě.")
                     .arg(playerName(seats_, move.player))
                     .arg(move.place);
    say(event);
}

// The places are stored before the activity check, so podium() is correct if reading starts later.
void Announcer::ended(const std::array<int, 4>& places) {
    places_ = places;
    if (!active_) return;
    say({QStringLiteral("Konec hry. ") + podium()});
}

void Announcer::panelOpened() {
    // News of the board still on its way is said now, before the keyboard
    // goes into the panel, and never again as what happened meanwhile.
    deliver();
    panelOpen_ = true;
}

// deliver() runs while panelOpen_ is still true, so news still on its way lands in missed_. The
// heading is queued by say() before missed_ is appended, and one queued deliver() then says the
// heading first, then the events in order.
void Announcer::panelCancelled() {
    deliver();  // what is still on its way happened behind the panel
    panelOpen_ = false;
    if (missed_.isEmpty()) return;
    // The keyboard comes back to the board: what the game did meanwhile is
    // said once, event by event, the latest ones where there were many.
    QStringList event{QStringLiteral("Mezitím se hrálo dál.")};
    if (missedLeftOut_) event << QStringLiteral("Starší události vynechávám.");
    say(event);
    pending_ << missed_;
    missed_.clear();
    missedLeftOut_ = false;
}

// Only the first count offers of the last throw are listed.
QString Announcer::offeredPieces() const {
    QStringList pieces;
    for (int i = 0; i < lastThrow_.count; ++i) {
        const ThrowEvent::Offer& offer = lastThrow_.offers[i];
        QString piece =
            QStringLiteral("figurka %1 %2").arg(pieceNumber(offer.piece)).arg(moveFromTo(offer.from, offer.to));
        if (offer.standing != 0) piece += QStringLiteral(", tam stojí %1").arg(playerName(seats_, offer.standing));
        pieces << piece;
    }
    return QStringLiteral("Může táhnout: %1.").arg(pieces.join(QStringLiteral("; ")));
}

QString Announcer::podium() const { return finalPlaces(seats_, places_) + u'.'; }

// Built fresh from the game state and spoken at once. It bypasses the queue and the panel, so the
// words are heard even while the panel is open.
void Announcer::readSituation() {
    const GameState& s = hra_.state();
    QStringList text;
    const int p = s.NaTahu;
    // A player index outside 1..kPlayers or zero players means no game has started.
    if (p < 1 || p > kPlayers || s.PocetHracu == 0) {
        text << QStringLiteral("Hra ještě nezačala. Novou hru otevře F2.");
    } else if (hra_.gameOver()) {
        text << QStringLiteral("Konec hry. ") + podium();
    } else {
        text << QStringLiteral("Na tahu je %1.").arg(playerTitle(seats_, p));
        bool offered = false;
        for (int k = firstPiece(p); k <= lastPiece(p); ++k) offered = offered || hra_.board().piece(k).enabled;
        if (hra_.personMayThrow())
            text << QStringLiteral("Může házet.");
        else if (hra_.dieRolling())
            text << QStringLiteral("Kostka se točí.");
        else
            text << QStringLiteral("Kostka ukazuje %1.").arg(hra_.board().dieFace());
        for (int i = 0; i < s.PocetHracu; ++i) {
            // The list starts with the player on turn and wraps round. For example, p = 3 with 4
            // players gives 3, 4, 1, 2.
            const int player = (p - 1 + i) % s.PocetHracu + 1;
            QStringList pieces;
            for (int k = firstPiece(player); k <= lastPiece(player); ++k)
                pieces << QStringLiteral("figurka %1 %2").arg(pieceNumber(k)).arg(whereIs(s.Pozice[k]));
            text << titled(QStringLiteral("%1: %2.").arg(playerName(seats_, player), pieces.join(QStringLiteral(", "))));
            // The offers are read only for the player on turn, and only when one of their pieces
            // is enabled.
            if (player == p && offered) text << offeredPieces();
        }
    }
    last_ = text.join(u' ');
    announce(last_);
}

// With nothing said yet, the whole situation is read instead.
void Announcer::repeatLast() {
    if (last_.isEmpty()) {
        readSituation();
        return;
    }
    announce(last_);
}

// Sentences from every say() in the same handler pile up in pending_. Only one deliver() is queued
// until it runs, so together they become a single announcement.
void Announcer::say(const QStringList& event) {
    QStringList sentences;
    for (const QString& sentence : event) sentences << titled(sentence);
    pending_ << sentences.join(u' ');
    if (delivering_) return;
    delivering_ = true;
    QMetaObject::invokeMethod(this, &Announcer::deliver, Qt::QueuedConnection);
}

// If the panel is open, only the newest kMissedToTell events are kept. With two more than that,
// the oldest two are dropped and missedLeftOut_ records the loss.
void Announcer::deliver() {
    delivering_ = false;
    turnAnnouncedFor_ = 0;
    if (pending_.isEmpty()) return;
    if (panelOpen_) {
        // The keyboard is in the panel, where the board's news is not heard.
        missed_ << pending_;
        pending_.clear();
        if (missed_.size() > kMissedToTell) {
            missed_.remove(0, missed_.size() - kMissedToTell);
            missedLeftOut_ = true;
        }
        return;
    }
    // What is announced becomes last_, which repeatLast() says again.
    last_ = pending_.join(u' ');
    pending_.clear();
    announce(last_);
}

void Announcer::announce(const QString& text) {
    // The same words again are news all the same: each is a notification of
    // its own.
    if (!news_) news_ = new SpokenNews(board_);
    news_->tell(text);
}

}  // namespace panoly
