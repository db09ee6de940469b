// How far apart two pictures look, to normal vision and to the three kinds of
// dichromacy: the simulation of Machado, Oliveira and Fernandes (2009) at
// severity 1.0, applied in linear RGB, and the CIE 1976 colour difference
// (ΔE76, CIE Lab under D65) averaged over pixels.
#pragma once

#include <QImage>
#include <QRgb>
#include <array>

namespace panoly::colour {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

inline constexpr std::array<Vision, 4> kVisions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                Vision::Tritanopia};

const char* name(Vision vision);

struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

// An opaque sRGB colour as `vision` sees it, in CIE Lab (D65).
Lab labAs(QRgb colour, Vision vision);

double deltaE76(const Lab& x, const Lab& y);

// The mean ΔE76 per pixel between two opaque pictures of one size, as `vision`
// sees them, over the pixels where `counted` (same size) is not transparent;
// over every pixel when `counted` is null.
double meanDeltaE(const QImage& x, const QImage& y, Vision vision, const QImage& counted = QImage());

}  // namespace panoly::colour
