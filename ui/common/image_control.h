// An image control: shows its picture unscaled at its top-left, transparent
// around it, and raises a click with its index only while enabled. A
// disabled image looks the same as an enabled one; it only takes no clicks.
// It keeps every click to itself, so a click on an image never counts as a
// click on what lies under it.
// To assistive technology it is a button whose press is a click.
#pragma once

#include "picture_widget.h"

namespace panoly {

class ImageControl : public PictureWidget {
    Q_OBJECT
public:
    ImageControl(int index, QSize size, QWidget* parent);
    // A click made by other means than the mouse: ignored while disabled or
    // behind a modal window.
    void click();

signals:
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int index_;
    bool pressed_ = false;
};

}  // namespace panoly
