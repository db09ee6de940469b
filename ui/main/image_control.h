// An image control: shows its picture unscaled at its top-left, transparent
// around it, and raises a click with its index only while enabled.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace panoly {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    ImageControl(int index, QSize size, QWidget* parent);
    int index() const { return index_; }
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    QPixmap picture_;
    bool pressed_ = false;
};

}  // namespace panoly
