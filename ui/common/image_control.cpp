// ImageControl: a picture that can be clicked while enabled.
#include "image_control.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

#include "modal_guard.h"

namespace panoly {

namespace {

// To assistive technology a control is a button with the single press action, which goes through
// click() and so keeps its enabled and modal checks.
class ImageControlAccessible : public QAccessibleWidget {
public:
    explicit ImageControlAccessible(ImageControl* control) : QAccessibleWidget(control, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) static_cast<ImageControl*>(widget())->click();
    }
};

// Qt asks this factory about each accessible object; it answers only for ImageControl widgets, by
// class name, and returns null for the rest so other factories or the defaults serve them.
QAccessibleInterface* accessibleImageControl(const QString& className, QObject* object) {
    if (className == QLatin1String("panoly::ImageControl") && object && object->isWidgetType())
        return new ImageControlAccessible(static_cast<ImageControl*>(object));
    return nullptr;
}

}  // namespace

ImageControl::ImageControl(int index, QSize size, QWidget* parent) : PictureWidget(parent), index_(index) {
    // The first control built installs the factory; the static initializer keeps every later
    // constructor from installing it again.
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleImageControl);
        return true;
    }();
    (void)accessible;
    setFixedSize(size);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    // Remembers a left press so that a release counts only when the press also began on this
    // control.
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press and a left release both inside the control; releasing outside
    // cancels it, and pressed_ is cleared either way.
    const bool released = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (released) click();
}

void ImageControl::click() {
    if (isEnabled() && !blockedByModal(this)) emit clicked(index_);
}

// Double clicks are accepted here so they never reach the widget underneath.
void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace panoly
