// A player's name on the board. The name of the player on turn blinks twice
// a second for as long as the turn lasts, the die rolling all the while, so
// the label keeps its drawn text as a picture and lays the text out again
// only when the text, its size, font, colours or pixel ratio change. It
// draws as a QLabel with plain text and no frame, margin or indent does.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace panoly {

class NameLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPixmap drawn_;
    QString drawnText_;
};

}  // namespace panoly
