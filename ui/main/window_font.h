// The main window's font, Times New Roman; its controls differ only in size
// and weight.
#pragma once

#include <QFont>

namespace panoly {

inline QFont windowFont(double points = 9.75, bool bold = false) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace panoly
