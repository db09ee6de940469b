// markedPiece: the two bands by each pixel's distance from the outline.
#include "marked_piece.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace panoly {

QImage markedPiece(const QImage& piece, double scale) {
    QImage out = piece.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = out.width(), h = out.height();
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && qAlpha(out.pixel(x, y)) >= 128;
    };
    // Lines of a pixel and a half or more are drawn smooth; thinner ones,
    // on a small picture, get hard edges and at least 0.9 of a pixel each:
    // a pixel that touches the outside by an edge is black, one that touches
    // it only by a corner already white, so each line shows its pure colour
    // and the white lies close to the edge at every turn of the outline.
    const bool smooth = kMarkOuterLine * scale >= 1.5;
    const auto width = [&](double line) { return std::max(0.9, line * scale); };
    const double outer = width(kMarkOuterLine), light = outer + width(kMarkLightLine),
                 inner = light + width(kMarkInnerLine);
    const int reach = static_cast<int>(std::ceil(inner)) + 1;
    // How far each pixel of the piece lies from the nearest pixel outside it
    // (the picture's border counts as outside).
    std::vector<double> distance(static_cast<size_t>(w) * h, reach);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y)) {
                // The soft edge itself is the outline: black.
                distance[static_cast<size_t>(y) * w + x] = -0.5;
                continue;
            }
            double nearest = reach;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (!inside(x + dx, y + dy)) nearest = std::min(nearest, std::hypot(dx, dy));
            distance[static_cast<size_t>(y) * w + x] = nearest - 0.5;
        }
    const int firstMarkedRow = scale < 1.0 ? static_cast<int>(std::floor(kPieceHeadBottom * scale)) : 0;
    for (int y = firstMarkedRow; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0) continue;
            const double d = distance[static_cast<size_t>(y) * w + x];
            if (d >= inner + 0.5) continue;
            // How much of the pixel each line covers: black to `outer`, white
            // to `light`, black again to `inner`.
            const auto upTo = [d, smooth](double edge) {
                return smooth ? std::clamp(edge + 0.5 - d, 0.0, 1.0) : d < edge ? 1.0 : 0.0;
            };
            const double white = upTo(light) - upTo(outer);
            const double own = 1.0 - upTo(inner);
            const auto mix = [&](int channel) {
                return static_cast<int>(std::lround(channel * own + alpha * white));
            };
            line[x] = qRgba(mix(qRed(line[x])), mix(qGreen(line[x])), mix(qBlue(line[x])), alpha);
        }
    }
    return out;
}

}  // namespace panoly
