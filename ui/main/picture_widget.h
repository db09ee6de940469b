// A widget showing one picture unscaled at its top-left: what image controls
// and picture boxes have in common. Subclasses may paint a background first.
#pragma once

#include <QPixmap>
#include <QWidget>

class QPainter;

namespace panoly {

class PictureWidget : public QWidget {
public:
    using QWidget::QWidget;
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void paintBackground(QPainter&) {}

private:
    QPixmap picture_;
};

}  // namespace panoly
