// A widget showing one picture unscaled at its top-left: what image controls
// and picture boxes have in common. The picture is either pixels given at
// once or a reference into a PictureCache, decoded when first painted.
// Subclasses may paint a background first.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "picture_cache.h"

class QPainter;

namespace panoly {

class PictureWidget : public QWidget {
public:
    using QWidget::QWidget;
    void setPicture(const QPixmap& picture);
    void setPicture(const PictureRef& picture);
    // The pixels shown (a referenced picture is decoded here if not yet).
    const QPixmap& picture() const { return ref_ == PictureRef() ? own_ : ref_.pixmap(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void paintBackground(QPainter&) {}

private:
    QPixmap own_;
    PictureRef ref_;
};

}  // namespace panoly
