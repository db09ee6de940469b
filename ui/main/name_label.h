// A player's name on the board. The name of the player on turn blinks twice
// a second for as long as the turn lasts, the die rolling all the while, so
// the label keeps its drawn text as a picture and lays the text out again
// only when the text, its size, font, colours or pixel ratio change.
//
// The letters carry an edge, black or white, whichever stands further from
// the label's colour, so every name reads at 4.5:1 or better whatever part
// of the dark board lies under it. The label is larger than its text by the
// edge on every side; placeText puts the text itself where it belongs.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace panoly {

class NameLabel : public QLabel {
public:
    explicit NameLabel(QWidget* parent = nullptr);

    // How far the edge reaches beyond the letters, in the board's pixels.
    static constexpr int kEdge = 2;
    // The smallest a name's letters get, however small the board, at a
    // device pixel ratio of 1; at another ratio as many device pixels.
    static constexpr double kSmallestPoints = 7.5;
    // The edge's colour for letters of `text` colour: black or white,
    // whichever contrasts more with it.
    static QColor edgeFor(const QColor& text);
    // WCAG's contrast ratio of two opaque colours, 1 to 21.
    static double contrast(const QColor& a, const QColor& b);

    // The edge on a board shown at `factor` times its size: as much smaller
    // as the board, but never thinner on the screen than reading needs, two
    // device pixels past the letters' antialiased rim (so on a small board
    // it is thicker than the board's own share).
    void setScale(double factor);
    // How far the edge reaches beyond the letters, in the widget's pixels.
    double edge() const { return edge_; }
    // The thinnest edge that reads at a device pixel ratio.
    static double thinnestEdge(double ratio);
    // Moves the label so that its text's top-left corner lies at `topLeft`.
    void placeText(QPoint topLeft) { move(topLeft - contentsRect().topLeft()); }
    // The widest the name may show, in the widget's pixels, before it would
    // reach its neighbour or the window's edge; 0 for no limit. A longer
    // name shows shortened with "…", and whole in the tooltip (its
    // accessible name and every sentence say it whole).
    void setTextWidthLimit(int pixels);
    int textWidthLimit() const { return limit_; }
    // The name as it shows, whole or shortened.
    QString shownText() const;
    // The label as large as the name as it shows, its tooltip with it; called
    // whenever the text, font or limit changes.
    void fitText();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double edge_ = kEdge;
    int limit_ = 0;
    // The name as it shows, worked out once for a text, font and limit: the
    // blink shows it twice a second and lays out nothing.
    mutable QString shown_;
    mutable QString shownFor_;
    mutable bool shownKnown_ = false;
    QPixmap drawn_;
    QString drawnText_;
};

}  // namespace panoly
