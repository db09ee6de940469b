// How far apart two pixels are: the largest step between them in any
// channel, alpha too. One step is rounding; more is a difference.
#pragma once

#include <QColor>
#include <algorithm>
#include <cstdlib>

namespace panoly {

inline int stepsApart(QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                     std::abs(qAlpha(p) - qAlpha(q))});
}

}  // namespace panoly
