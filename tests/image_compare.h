// Comparing what a window drew with the picture it should show.
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "pixel_steps.h"

namespace panoly {

// Pixels of `got` that differ from `want` by more than one step in any
// channel, outside the `skip` rectangles; both in device pixels.
inline int differing(const QImage& got, const QImage& want, const std::vector<QRect>& skip = {}) {
    EXPECT_EQ(got.size(), want.size());
    const QImage a = got.convertToFormat(QImage::Format_ARGB32);
    const QImage b = want.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (std::any_of(skip.begin(), skip.end(), [x, y](const QRect& r) { return r.contains(x, y); }))
                continue;
            if (stepsApart(a.pixel(x, y), b.pixel(x, y)) > 1) ++count;
        }
    return count;
}

}  // namespace panoly
