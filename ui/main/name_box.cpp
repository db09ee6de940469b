// NameBox: a name box whose accessible text is read whole, in Czech.
#include "name_box.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>

namespace panoly {

namespace {

// A line edit's accessible text through its public interface, as Qt's own
// gives it, but for the attribute runs.
class NameBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit NameBoxAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    // The widget is always a NameBox, created by the factory below only for that class, so the
    // cast to its line edit base holds.
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // Hands this object out as the text and editable-text interfaces, so assistive technology's
    // queries reach the overrides below; every other interface type goes to QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Only the Value text is the box's own text; the name, description and the rest come from the
    // widget.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        box()->setText(text);
    }
    // Editable and read-only always follow the box's read-only flag, so one of the two is set.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // One run over the whole text, in the game's language.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // An offset equal to the length still counts, so a caret after the last character gets the
        // run: for "hráč 1", offset 6 gives 0 to 6 and "language:cs-CZ;". Any other offset outside
        // the text gives -1, -1 and no attributes.
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = length;
        return QStringLiteral("language:%1;").arg(QLatin1String(kSpokenLanguage));
    }

    // A line edit holds at most one selection, so only index 0 exists; the ends are zeroed first
    // so a caller gets 0, 0 when nothing is selected.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText()) return;
        *start = box()->selectionStart();
        *end = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) box()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        // Qt's box takes a start and a length: start 2, end 5 selects three characters from the
        // third.
        box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
    int characterCount() const override { return int(box()->text().size()); }
    // The rectangle starts after the advance of the text before `offset`, inside the contents less
    // the text margins, is as wide as that one character and as high as the text area, then goes
    // to screen coordinates.
    QRect characterRect(int offset) const override {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size()) return {};
        const QFontMetrics metrics(box()->font());
        const QRect inside = box()->contentsRect().marginsRemoved(box()->textMargins());
        const int x = inside.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, inside.top(), metrics.horizontalAdvance(text.at(offset)), inside.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    // The point comes in screen coordinates and is mapped into the box before the box picks a
    // cursor position.
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }

    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting both come here, the one with empty text, the other with an empty
    // range; the whole text is set anew.
    void replaceText(int start, int end, const QString& text) override {
        QString now = box()->text();
        box()->setText(now.replace(start, end - start, text));
    }
};

// Qt asks each installed factory for an object's interface; answering null for everything that is
// not a NameBox leaves those objects to Qt's own interfaces.
QAccessibleInterface* nameBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("panoly::NameBox") && object && object->isWidgetType())
        return new NameBoxAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {
    // The static's initialiser runs once, with the first box, so the factory is installed once
    // however many boxes are made.
    static const bool installed = [] {
        QAccessible::installFactory(nameBoxAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace panoly

namespace panoly {

// An invalid `highlight_` means nothing is hidden; each branch returns early when already in its
// state, so a second hide cannot store the hidden colours as the real ones.
void NameBox::showSelection(bool shown) {
    QPalette p = palette();
    if (shown) {
        if (!highlight_.isValid()) return;
        p.setColor(QPalette::Highlight, highlight_);
        p.setColor(QPalette::HighlightedText, highlightedText_);
        highlight_ = highlightedText_ = QColor();
    } else {
        if (highlight_.isValid()) return;
        highlight_ = p.color(QPalette::Highlight);
        highlightedText_ = p.color(QPalette::HighlightedText);
        p.setColor(QPalette::Highlight, p.color(QPalette::Base));
        p.setColor(QPalette::HighlightedText, p.color(QPalette::Text));
    }
    setPalette(p);
}

void NameBox::focusInEvent(QFocusEvent* event) {
    showSelection(true);
    const Qt::FocusReason reason = event->reason();
    // Focus by Tab, Backtab or a shortcut reaches Qt's box as another reason, so the box does not
    // select its text at once; the selection follows, queued, once the focus has arrived.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent arrived(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&arrived);
    selectPending_ = true;
    QMetaObject::invokeMethod(this, &NameBox::selectIfPending, Qt::QueuedConnection);
}

void NameBox::selectIfPending() {
    // The flag makes the selection happen once, whether the queued call or a key comes first.
    if (!selectPending_) return;
    selectPending_ = false;
    selectAll();
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    selectIfPending();
    QLineEdit::keyPressEvent(event);
}

void NameBox::inputMethodEvent(QInputMethodEvent* event) {
    selectIfPending();
    QLineEdit::inputMethodEvent(event);
}

void NameBox::focusOutEvent(QFocusEvent* event) {
    // A queued call that runs after the box has lost focus then selects nothing.
    selectPending_ = false;
    // Qt's box deselects for every reason but a popup's.
    QFocusEvent left(event->type(), Qt::PopupFocusReason);
    // Passed on as a popup's reason, so Qt's box keeps its selection.
    QLineEdit::focusOutEvent(&left);
    showSelection(false);
}

}  // namespace panoly
