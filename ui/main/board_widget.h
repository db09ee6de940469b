// The main window's client area: the board picture as background, unscaled
// at the origin. Everything else on the board is a child control.
#pragma once

#include <QWidget>
#include <functional>

namespace panoly {

class BoardWidget : public QWidget {
public:
    using Source = std::function<const QPixmap&()>;
    // covered: whether a child hides the whole board just now (the board
    // picture is then not needed, which keeps start-up light).
    BoardWidget(Source board, std::function<bool()> covered, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source board_;
    std::function<bool()> covered_;
};

}  // namespace panoly
