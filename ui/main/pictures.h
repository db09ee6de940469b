// The main window's pictures, decoded from the embedded resources on first
// use: the intro and the pieces are needed at once, the board only when the
// intro goes, the podium only at the end of a game. On screens of a high
// pixel ratio each is its @2x twin (see picture_file.h).
#pragma once

#include <QPixmap>
#include <array>

namespace panoly {

class Pictures {
public:
    const QPixmap& board();
    const QPixmap& intro();
    const QPixmap& podium();
    const QPixmap& dieFace(int face);    // 1..6
    const QPixmap& piece(int player);    // 1..4
    static QIcon programIcon();

private:
    static const QPixmap& load(QPixmap& slot, const char* path);
    QPixmap board_, intro_, podium_;
    std::array<QPixmap, 7> faces_;
    std::array<QPixmap, 5> pieces_;
};

}  // namespace panoly
