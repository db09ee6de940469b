// Writers for the picture formats Qt cannot write itself: GIF89a with one
// transparent colour, and the ICO/CUR containers for icons and pointers.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace draw {

// Writes a one-frame GIF89a. Pixels with alpha below 128 become the
// transparent index, whose palette entry is `transparentKey`; every other pixel
// is taken as opaque. Without a key the picture must be opaque and is written
// without a transparent index. Up to 255 colours, reduced by median cut.
bool writeGif(const QImage& image, const QString& path, const QColor* transparentKey = nullptr);

// The 16 colours of the standard VGA palette, the usual palette of 4-bit pointers.
std::vector<QRgb> vgaPalette();

struct IconFormat {
    bool cursor = false;   // CUR (type 2, with hotspot) instead of ICO
    int hotspotX = 0;
    int hotspotY = 0;
    int bitsPerPixel = 24; // 1, 4 or 24
    std::vector<QRgb> palette;  // 2 or 16 entries for 1 and 4 bits
};

// Writes a single-image ICO or CUR file. Pixels with alpha below 128 are
// masked out (AND bit set, colour black); the rest map to the nearest palette
// colour, or are stored directly at 24 bits.
bool writeIcon(const QImage& image, const QString& path, const IconFormat& format);

}  // namespace draw
