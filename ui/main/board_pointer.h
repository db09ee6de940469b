// The pointer over the board: a pointing hand over the die and the pieces a
// person may use just now, the arrow elsewhere.
//
// Qt shows a widget's own pointer only when the mouse entered it while it
// was enabled, so a control coming alive under a still mouse would keep the
// arrow. The board therefore carries the pointer for whatever lies under the
// mouse. It is worked out when what is live changes and when the mouse
// crosses the edge of the die or a piece, never on a mere change of the die's
// face: asking the display server where the mouse is costs a round trip.
#pragma once

#include <QObject>
#include <array>

#include "geometry.h"

class QWidget;

namespace panoly {

class Hra;
class ImageControl;

class BoardPointer : public QObject {
public:
    BoardPointer(const Hra& hra, QWidget* board, ImageControl* die, const std::array<ImageControl*, kPieces + 1>& pieces);

    // Works the pointer out again for the control under the mouse.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Hra& hra_;
    QWidget* board_;
    ImageControl* die_;
    std::array<ImageControl*, kPieces + 1> pieces_;
};

}  // namespace panoly
