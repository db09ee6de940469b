// How well a name label's letters stand out, measured on a grab of the
// board in device pixels: each pixel of the letters' own colour on a
// letter's boundary is paired with the pixel a little way out from it, past
// the antialiased rim (left, right, above and below, wherever the letter
// ends), and their WCAG contrast ratio is taken. Inside a letter's small
// counters (the bowl of an "a") the edge meets the letter's own rim, so a
// share of those pixels is a blend of the two whatever the colours.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <vector>

#include "name_label.h"

namespace panoly::testing {

struct LetterContrast {
    int letterPixels = 0;
    std::vector<double> around;  // the ratio of each pixel around a letter
    double median() const {
        if (around.empty()) return 0;
        std::vector<double> sorted = around;
        std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
        return sorted[sorted.size() / 2];
    }
    // The share of pixels around the letters that reach `ratio`.
    double shareReaching(double ratio) const {
        if (around.empty()) return 0;
        return double(std::count_if(around.begin(), around.end(), [ratio](double r) { return r >= ratio; })) /
               double(around.size());
    }
};

inline LetterContrast letterContrast(const QImage& grab, const QRect& area, const QColor& letters, qreal ratio) {
    const QImage image = grab.convertToFormat(QImage::Format_RGB32);
    const auto distance = [](QRgb a, const QColor& b) {
        return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
    };
    const int reach = 1 + int(ratio);  // past the one blended pixel of the rim
    LetterContrast out;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (distance(image.pixel(x, y), letters) > 12) continue;
            ++out.letterPixels;
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint next = QPoint(x, y) + step;
                if (!inside.contains(next) || distance(image.pixel(next), letters) <= 12) continue;  // not the boundary
                const QPoint at = QPoint(x, y) + step * reach;
                if (!inside.contains(at)) continue;
                const QRgb pixel = image.pixel(at);
                if (distance(pixel, letters) <= 60) continue;  // still the letter, or its rim
                // A gap narrower than the edge, between two strokes, is the
                // rim of the next stroke rather than what lies around it.
                bool besideALetter = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint near = at + QPoint(dx, dy);
                        besideALetter = besideALetter || (inside.contains(near) && distance(image.pixel(near), letters) <= 12);
                    }
                if (besideALetter) continue;
                out.around.push_back(NameLabel::contrast(letters, QColor(pixel)));
            }
        }
    return out;
}

}  // namespace panoly::testing
