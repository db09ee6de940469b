// SpokenNews: where the board's announcements reach a screen reader as
// speech. Orca speaks a notification the moment it shows, whatever has the
// keyboard, and says no role word for one that lies in a status bar; Qt 6.4
// gives no other way to hand Orca a sentence (its description changes
// arrive without their text). So the board holds an empty status bar of no
// size, and each announcement shows there as a notification of its own,
// named with the sentence: said once, in the order told, queued behind what
// Orca is still saying. A few notifications take turns, so Orca, which reads
// a notification's name a moment after it shows, never finds the next
// sentence in it. Nothing here is seen, focused or clicked.
#pragma once

#include <QWidget>
#include <array>

namespace panoly {

// One notification. Its sentence is its accessible name, set before it
// shows, so the name never changes under a reader.
class SpokenNewsItem : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNewsItem(QWidget* parent);
    QString sentence;
};

class SpokenNews : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNews(QWidget* board);

    // Shows `sentence` as the newest notification.
    void tell(const QString& sentence);

    // Notifications taking turns: far more than can be told while Orca
    // reads one.
    static constexpr int kSlots = 8;

private:
    std::array<SpokenNewsItem*, kSlots> items_{};
    int newest_ = -1;
};

}  // namespace panoly
