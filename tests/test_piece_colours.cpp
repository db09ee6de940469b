// Every two players' pieces must look clearly apart, also to a player with a
// colour-vision deficiency: the mean ΔE76 per pixel between two players'
// piece pictures, under normal vision and under simulated protanopia,
// deuteranopia and tritanopia (Machado et al. 2009, severity 1.0), at 1x and
// at 2x.
//
// What is compared is what the screen shows. Each piece is laid over the
// ground it stands on: a plain ring square of the board (the board picture of
// the same scale, under the piece's rectangle), or a podium slot's white.
// The mean runs over the pixels that either piece covers (opaque or partly
// opaque in either picture); pixels that neither covers are the same ground
// in both and would only dilute the mean.
#include "colour_vision.h"
#include "geometry.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace panoly;
using namespace panoly::colour;

namespace {

// The smallest mean difference any two players' pieces may have.
constexpr double kApart = 30.0;

// ---- the measure itself -------------------------------------------------------

QImage filled(QRgb colour, QSize size = {4, 4}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(ColourVision, LabOfTheSrgbPrimariesAndWhite) {
    struct Case {
        QRgb colour;
        Lab lab;
    };
    // CIE Lab under D65 of sRGB white, red, green and blue.
    const Case cases[] = {{qRgb(255, 255, 255), {100.0, 0.0, 0.0}},
                          {qRgb(255, 0, 0), {53.24, 80.09, 67.20}},
                          {qRgb(0, 255, 0), {87.73, -86.18, 83.18}},
                          {qRgb(0, 0, 255), {32.30, 79.19, -107.86}}};
    for (const Case& c : cases) {
        const Lab lab = labAs(c.colour, Vision::Normal);
        EXPECT_NEAR(lab.l, c.lab.l, 0.05) << std::hex << c.colour;
        EXPECT_NEAR(lab.a, c.lab.a, 0.05) << std::hex << c.colour;
        EXPECT_NEAR(lab.b, c.lab.b, 0.05) << std::hex << c.colour;
    }
}

TEST(ColourVision, GreysLookTheSameToEveryVision) {
    for (const int level : {0, 40, 128, 200, 255})
        for (const Vision vision : kVisions)
            EXPECT_LT(deltaE76(labAs(qRgb(level, level, level), vision),
                               labAs(qRgb(level, level, level), Vision::Normal)),
                      0.01)
                << name(vision) << " grey " << level;
}

// The pairs each deficiency is known for: far apart to normal vision, close
// under the simulation.
TEST(ColourVision, EachDeficiencyConfusesItsOwnPair) {
    struct Case {
        Vision vision;
        QRgb x;
        QRgb y;
    };
    const Case cases[] = {
        {Vision::Protanopia, qRgb(222, 50, 46), qRgb(44, 168, 74)},    // red, green
        {Vision::Deuteranopia, qRgb(222, 50, 46), qRgb(44, 168, 74)},  // red, green
        {Vision::Tritanopia, qRgb(44, 98, 210), qRgb(44, 168, 74)},    // blue, green
    };
    for (const Case& c : cases) {
        const double normal = meanDeltaE(filled(c.x), filled(c.y), Vision::Normal);
        const double deficient = meanDeltaE(filled(c.x), filled(c.y), c.vision);
        EXPECT_GT(normal, 50.0) << name(c.vision);
        EXPECT_LT(deficient, normal / 2) << name(c.vision);
    }
}

TEST(ColourVision, TheMeanRunsOverTheCountedPixelsOnly) {
    // Left half black against white, right half the same grey in both.
    QImage x = filled(qRgb(128, 128, 128));
    QImage y = x.copy();
    QPainter(&x).fillRect(0, 0, 2, 4, Qt::black);
    QPainter(&y).fillRect(0, 0, 2, 4, Qt::white);
    QImage left(x.size(), QImage::Format_ARGB32);
    left.fill(Qt::transparent);
    QPainter(&left).fillRect(0, 0, 2, 4, Qt::black);
    EXPECT_NEAR(meanDeltaE(x, y, Vision::Normal, left), 100.0, 0.01);
    EXPECT_NEAR(meanDeltaE(x, y, Vision::Normal), 50.0, 0.01);
    EXPECT_THROW(meanDeltaE(x, filled(0, {4, 5}), Vision::Normal), std::invalid_argument);
}

// ---- the pieces ---------------------------------------------------------------

QImage read(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);  // everything here is in device pixels
    return image;
}

QImage piece(int player, int scale) {
    return read(scale == 1 ? QStringLiteral(":/pictures/piece%1.gif").arg(player)
                           : QStringLiteral(":/pictures/piece%1@2x.png").arg(player));
}

QImage over(const QImage& ground, const QImage& top) {
    QImage out = ground.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter(&out).drawImage(0, 0, top);
    return out;
}

enum class Ground { RingSquare, PodiumSlot };

struct Case {
    int scale;
    Ground ground;
};

std::string caseName(const Case& c) {
    return std::string(c.ground == Ground::RingSquare ? "RingSquare" : "PodiumSlot") + "At" +
           std::to_string(c.scale) + "x";
}

void PrintTo(const Case& c, std::ostream* os) { *os << caseName(c); }

class PiecesApart : public ::testing::TestWithParam<Case> {
protected:
    QImage ground() const {
        const int s = GetParam().scale;
        if (GetParam().ground == Ground::PodiumSlot) {
            QImage white(kPieceWidth * s, kPieceHeight * s, QImage::Format_ARGB32_Premultiplied);
            white.fill(Qt::white);  // the slots' background in the standard scheme
            return white;
        }
        const QImage board = read(s == 1 ? QStringLiteral(":/pictures/board.jpg")
                                         : QStringLiteral(":/pictures/board@2x.jpg"));
        const Point at = kTrasa[2];  // a plain square of the ring
        return board.copy(at.x * s, at.y * s, kPieceWidth * s, kPieceHeight * s);
    }
};

TEST_P(PiecesApart, EveryTwoPlayersDifferToEveryVision) {
    const int scale = GetParam().scale;
    const QImage under = ground();
    std::printf("%s, mean ΔE76 per pixel:\n", caseName(GetParam()).c_str());
    for (const Vision vision : kVisions) {
        std::printf("  %-13s", name(vision));
        for (int a = 1; a <= kPlayers; ++a)
            for (int b = a + 1; b <= kPlayers; ++b) {
                const QImage pa = piece(a, scale);
                const QImage pb = piece(b, scale);
                ASSERT_EQ(pa.size(), under.size());
                ASSERT_EQ(pb.size(), under.size());
                QImage either(pa.size(), QImage::Format_ARGB32_Premultiplied);
                either.fill(Qt::transparent);
                {
                    QPainter p(&either);
                    p.drawImage(0, 0, pa);
                    p.drawImage(0, 0, pb);
                }
                const double apart = meanDeltaE(over(under, pa), over(under, pb), vision, either);
                std::printf("  %d-%d %5.1f", a, b, apart);
                EXPECT_GE(apart, kApart) << "players " << a << " and " << b << " under " << name(vision);
            }
        std::printf("\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, PiecesApart,
                         ::testing::Values(Case{1, Ground::RingSquare}, Case{2, Ground::RingSquare},
                                           Case{1, Ground::PodiumSlot}, Case{2, Ground::PodiumSlot}),
                         [](const auto& test) { return caseName(test.param); });

}  // namespace
