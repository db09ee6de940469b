// A picture box without border: its background is the window-background
// colour, its picture drawn unscaled at the top-left over it.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace panoly {

class PictureBox : public QWidget {
public:
    PictureBox(QRect geometry, QWidget* parent);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace panoly
