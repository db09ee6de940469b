// Colour differences under simulated colour-vision deficiency.
#include "colour_vision.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace panoly::colour {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. (2009), severity 1.0, on linear RGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// Linear sRGB to CIE XYZ, D65.
constexpr Matrix kToXyz{{{0.4124564, 0.3575761, 0.1804375},
                         {0.2126729, 0.7151522, 0.0721750},
                         {0.0193339, 0.1191920, 0.9503041}}};
// The D65 white in XYZ with Y scaled to 1: linear white (1, 1, 1) times kToXyz gives the row sums
// 0.9505, 1.0, 1.0889, so dividing by these puts white at L 100, a 0, b 0.
constexpr std::array<double, 3> kWhite{0.95047, 1.0, 1.08883};

// Undoes the sRGB curve, from a 0..255 channel to linear 0..1. Dark values lie on the straight
// segment: 10 gives 0.0392, divided by 12.92 is about 0.0030. Brighter values use the power curve,
// and 255 gives 1.0.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Matrix times column vector: each output is one matrix row dotted with v.
std::array<double, 3> times(const Matrix& m, const std::array<double, 3>& v) {
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

// The CIE Lab f function, with the standard epsilon and kappa. Above e it is the cube root. Below
// e it is a line that meets the cube root at e: k·e is 8, so (8 + 16) / 116 = 6/29, the cube root
// of e.
double labF(double t) {
    constexpr double e = 216.0 / 24389.0;
    constexpr double k = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (k * t + 16.0) / 116.0;
}

}  // namespace

// "?" is returned only for a value cast to Vision outside its four enumerators.
const char* name(Vision vision) {
    switch (vision) {
    case Vision::Normal: return "normal";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    }
    return "?";
}

Lab labAs(QRgb colour, Vision vision) {
    std::array<double, 3> rgb{linear(qRed(colour)), linear(qGreen(colour)), linear(qBlue(colour))};
    if (vision != Vision::Normal) {
        // Any vision that is neither Normal, Protanopia nor Deuteranopia gets the tritanopia
        // matrix.
        const Matrix& m = vision == Vision::Protanopia     ? kProtanopia
                          : vision == Vision::Deuteranopia ? kDeuteranopia
                                                           : kTritanopia;
        rgb = times(m, rgb);
        // What a screen can show: the simulated colour is clamped to its gamut.
        for (double& c : rgb) c = std::clamp(c, 0.0, 1.0);
    }
    const std::array<double, 3> xyz = times(kToXyz, rgb);
    const double fx = labF(xyz[0] / kWhite[0]);
    const double fy = labF(xyz[1] / kWhite[1]);
    const double fz = labF(xyz[2] / kWhite[2]);
    // Black gives XYZ 0 and f = 16/116, so L is 0. White gives f = 1 on every axis, so L is 100
    // and a and b are 0.
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// Plain Euclidean distance in Lab. Black against white is 100.
double deltaE76(const Lab& x, const Lab& y) {
    return std::sqrt((x.l - y.l) * (x.l - y.l) + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b));
}

double meanDeltaE(const QImage& x, const QImage& y, Vision vision, const QImage& counted) {
    // Sizes are checked before any conversion. An empty mask matches any size and means every
    // pixel counts.
    if (x.size() != y.size() || (!counted.isNull() && counted.size() != x.size()))
        throw std::invalid_argument("pictures of different sizes");
    const QImage a = x.convertToFormat(QImage::Format_RGB32);
    const QImage b = y.convertToFormat(QImage::Format_RGB32);
    // The mask is converted to ARGB32 so that qAlpha reads its real alpha. RGB32 on the compared
    // pictures drops theirs.
    const QImage mask = counted.isNull() ? QImage() : counted.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    long pixels = 0;
    for (int row = 0; row < a.height(); ++row)
        for (int col = 0; col < a.width(); ++col) {
            if (!mask.isNull() && qAlpha(mask.pixel(col, row)) == 0) continue;
            sum += deltaE76(labAs(a.pixel(col, row), vision), labAs(b.pixel(col, row), vision));
            ++pixels;
        }
    // This is reached when every pixel is masked out or the pictures have no pixels, and it avoids
    // dividing by zero.
    if (pixels == 0) throw std::invalid_argument("no pixel to compare");
    return sum / static_cast<double>(pixels);
}

}  // namespace panoly::colour
