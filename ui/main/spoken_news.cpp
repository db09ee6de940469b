// SpokenNews: the board's announcements as notifications in a status bar.
#include "spoken_news.h"

#include <QAccessibleWidget>

namespace panoly {

// Each notification takes no mouse, focus or room and starts hidden; it is spoken only when tell()
// shows it.
SpokenNewsItem::SpokenNewsItem(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    hide();
}

namespace {

class NewsAccessible : public QAccessibleWidget {
public:
    explicit NewsAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StatusBar) {}
    // Only the notifications speak; the bar itself has nothing to say.
    QString text(QAccessible::Text) const override { return {}; }
};

class ItemAccessible : public QAccessibleWidget {
public:
    explicit ItemAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        return static_cast<const SpokenNewsItem*>(widget())->sentence;
    }
};

// Qt asks this factory for an object's accessible interface by its class name; returning null
// leaves every other class to Qt.
QAccessibleInterface* newsAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("panoly::SpokenNews")) return new NewsAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("panoly::SpokenNewsItem")) return new ItemAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

SpokenNews::SpokenNews(QWidget* board) : QWidget(board) {
    // A function-local static installs the factory once, however many boards build a SpokenNews.
    static const bool installed = [] {
        QAccessible::installFactory(newsAccessible);
        return true;
    }();
    (void)installed;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    // Made on a board already shown, so shown by hand.
    show();
}

void SpokenNews::tell(const QString& sentence) {
    // Slots take turns: with 8 slots, newest_ goes -1, 0, 1 … 7, then back to 0.
    newest_ = (newest_ + 1) % kSlots;
    SpokenNewsItem*& item = items_[newest_];
    if (!item) item = new SpokenNewsItem(this);
    // Hiding, then setting the sentence, then showing makes each announcement a fresh show whose
    // name is already in place when the reader reads it.
    item->hide();
    item->sentence = sentence;
    item->show();
}

}  // namespace panoly
