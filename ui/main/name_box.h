// NameBox: a player's name box in the setup panel, a line edit whose text a
// screen reader reads whole and as Czech. Qt's own line edit tells assistive
// technology that each character's text attributes span no characters at
// all, and Orca, which gathers a text's attribute runs to split it by
// language, then drops the text's last character ("hráč 1" read as
// "hráč"). The box's accessible text gives one run over the whole text,
// marked as Czech, whatever the system's language.
//
// Orca also speaks every change of a text's selection, wherever the
// keyboard is: Qt's box would say "unselected" as Tab leaves it, and
// "selected" for the next box before that box is even named. So a box keeps
// its selection when the keyboard leaves (not shown: only the box with the
// keyboard shows one), and selects its text on Tab once the focus has
// arrived, where Orca reads it with the box.
#pragma once

#include <QLineEdit>

namespace panoly {

class NameBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A key that comes before the selection is made still replaces the text.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void selectIfPending();
    // Shows the selection in the highlight's colours, or in the box's own.
    void showSelection(bool shown);
    bool selectPending_ = false;
    QColor highlight_, highlightedText_;  // the highlight's colours, while hidden
};

// The language every text of the game is in, as assistive technology names
// it.
inline constexpr char kSpokenLanguage[] = "cs-CZ";

}  // namespace panoly
