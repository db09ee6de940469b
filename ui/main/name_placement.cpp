// placeName: a name's letters, room and place at a board's scale.
#include "name_placement.h"

#include <algorithm>
#include <cmath>

#include "name_label.h"
#include "name_room.h"
#include "window_font.h"

namespace panoly {

QFont nameFont(const BoardScale& scale, double ratio) {
    QFont font = scale.font(windowFont(15, true));
    font.setPointSizeF(std::max(font.pointSizeF(), NameLabel::kSmallestPoints / ratio));
    // On a smaller board the edge keeps its width on the screen while the
    // letters shrink: the letters stand a pixel further apart, so the edge
    // between two of them is not lost in their rims.
    if (scale.factor() < 1.0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        // Small letters snap to whole pixels, so their rim stays one pixel.
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    return font;
}

void placeName(NameLabel& label, int player, const BoardScale& scale) {
    label.setFont(nameFont(scale, label.devicePixelRatioF()));
    label.setScale(scale.factor());
    // The letters and their edge end within the name's room, the same in
    // every corner; a longer name shows shortened.
    const Point place = kNameLabelPlace[player];
    const int edge = static_cast<int>(std::ceil(label.edge()));
    label.setTextWidthLimit(scale.length(kNameRoom) - edge);
    label.fitText();
    label.placeText(scale.point(place));
    // On a shrunk board the name's smallest letters and its edge are larger
    // than the board's share: the name rises to end above its player's
    // yard, so it covers no head there, but never onto the squares above
    // it (on the smallest boards the heads of the yard's top row give way,
    // and a click on them goes through the name).
    const int yardTop = scale.length(kZaklad[firstPiece(player)].y);
    if (scale.factor() < 1.0 && label.geometry().bottom() >= yardTop)
        label.move(label.x(), std::max(scale.length(kNameCeiling[player]), yardTop - label.height()));
}

}  // namespace panoly
