// A picture box without border: its background is the window-background
// colour, its picture drawn unscaled at the top-left over it.
#pragma once

#include "picture_widget.h"

namespace panoly {

class PictureBox : public PictureWidget {
public:
    PictureBox(QRect geometry, QWidget* parent);

protected:
    void paintBackground(QPainter& painter) override;
};

}  // namespace panoly
