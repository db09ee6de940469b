// Announcements: each thing that happens in a game becomes a short Czech
// sentence a screen reader speaks without the player moving the keyboard:
// the start and who begins, whose turn it is, each throw, that a person may
// throw (again) or that nothing can move, the offered pieces with where each
// would land, each move and capture, a player finishing, the podium.
//
// During play the keyboard stays on the board, and an announcement reaches
// assistive technology as a notification on the board, which a screen
// reader speaks as it shows, whatever has the keyboard (spoken_news.h). The sentences of
// one handler (a throw and what it offers, a move and the next turn) go out
// together, once the handler has ended. While the setup panel is open, what
// the game behind it does is kept and said once when the panel closes
// without starting a new game. Sentences are built only while
// assistive technology is active; they only describe, and never touch the
// game or its timers. A sentence tells what its event carried, the players
// named as START seated them; only S reads the game as it stands.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QStringList>

#include "hra.h"

class QWidget;

namespace panoly {
class SpokenNews;
}

namespace panoly {

class Announcer : public QObject, public GameEvents, private QAccessible::ActivationObserver {
public:
    Announcer(const Hra& hra, QWidget* board);
    ~Announcer() override;

    // The whole situation, said now: whose turn, the die, where each piece
    // of the player on turn stands and where each offered one would land,
    // where the other players' pieces are.
    void readSituation();
    // The last announcement, said again.
    void repeatLast();
    const QString& last() const { return last_; }
    // How many of the events behind the open panel are said after Escape.
    static constexpr qsizetype kMissedToTell = 10;

    void seated(const Seats& seats) override;
    void started(int players, int first) override;
    void thrown(const ThrowEvent& thrown) override;
    void moved(const MoveEvent& move) override;
    void turnPassed(int player) override;
    void dieLive(int player) override;
    void ended(const std::array<int, 4>& places) override;
    void panelOpened() override;
    void panelCancelled() override;

private:
    void accessibilityActiveChanged(bool active) override;
    // One event's sentences, said together and never torn apart.
    void say(const QStringList& event);
    void deliver();
    void announce(const QString& text);
    QString offeredPieces() const;  // the offer of the last throw
    QString podium() const;  // the places the end told

    const Hra& hra_;
    QWidget* board_;
    // What the events told: the players as START seated them, which every
    // sentence names, and the places of the game's end.
    Seats seats_;
    std::array<int, 4> places_{};
    SpokenNews* news_ = nullptr;  // made with the first announcement
    bool active_ = false;
    QStringList pending_;  // one entry an event
    bool delivering_ = false;
    int turnAnnouncedFor_ = 0;    // a "Na tahu je" waits in pending_ for this player
    bool thrownThisTurn_ = false;
    // The last throw, with where its offered pieces would land and whose
    // pieces stand there: what the pieces offered now mean.
    ThrowEvent lastThrow_;
    QString last_;
    // While the setup panel is open the game behind it may go on; its
    // events wait here, the latest ten of them, and are said when Escape
    // closes the panel. START drops them.
    bool panelOpen_ = false;
    QStringList missed_;  // one entry an event
    bool missedLeftOut_ = false;  // older events behind the panel were dropped
};

}  // namespace panoly
