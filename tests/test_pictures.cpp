// The pictures as the windows load them from the resources: every file decodes
// in its format and size, keeps its transparency, and the artwork lies where
// the board's coordinate tables put the pieces.
#include "geometry.h"
#include "window_layout.h"
#include "picture_file.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace panoly;

namespace {

// Decodes a resource picture through QImageReader, so the same format plugins the windows use are
// the ones tested. A failed read is recorded as a test failure but does not stop the caller.
QImage load(const char* path)
{
    QImageReader reader(QString::fromLatin1(path));
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << path << ": " << reader.errorString().toStdString();
    // Converting to non-premultiplied ARGB32 makes pixel() report a real alpha for every format,
    // so a GIF's transparent index reads back as alpha 0 and can be checked with qAlpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Reads the raw file bytes so header fields can be checked directly, apart from what the decoder
// reports.
QByteArray bytes(const char* path)
{
    QFile f(QString::fromLatin1(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll();
}

// The cast through unsigned char makes bytes 0x80 and above read as 128..255 rather than as
// negative values.
int u8(const QByteArray& b, qsizetype at) { return static_cast<unsigned char>(b.at(at)); }
// Little-endian 16-bit field, as both GIF and ICO store them: bytes 0x20 then 0x01 give 0x0120,
// which is 288.
int u16(const QByteArray& b, qsizetype at) { return u8(b, at) | (u8(b, at + 1) << 8); }

// Integer luma with weights 0.299, 0.587 and 0.114, scaled by 1000: white gives 255, pure red
// (255,0,0) gives 299*255/1000 = 76.
int luminance(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

// The colour a GIF marks as transparent, from its first Graphic Control
// Extension; nothing when the file has no transparent index.
std::optional<QRgb> gifTransparentColour(const QByteArray& gif)
{
    // Only the 89a version can carry a Graphic Control Extension, so any other signature,
    // including 87a, reports no transparency.
    if (!gif.startsWith("GIF89a"))
        return std::nullopt;
    // Packed byte of the logical screen descriptor: bit 7 says a global colour table follows, and
    // the low three bits give its size.
    const int packed = u8(gif, 10);
    // The 6-byte signature and the 7-byte screen descriptor come first, so the global colour table
    // starts at byte 13.
    const qsizetype table = 13;
    // The table holds 2^(n+1) entries of three bytes each: a packed byte with low bits 7 gives
    // 2<<7 = 256 entries, which is 768 bytes.
    const qsizetype tableSize = (packed & 0x80) ? 3 * (2 << (packed & 7)) : 0;
    qsizetype at = table + tableSize;
    // Walks the chain of extension blocks (introducer 0x21) that follow the table. The walk stops
    // at the first image descriptor or trailer, so only extensions placed before the first image
    // are seen.
    while (at + 1 < gif.size() && u8(gif, at) == 0x21) {
        const int label = u8(gif, at + 1);
        // 0xF9 is the Graphic Control Extension label, the block that holds the transparent colour
        // index.
        if (label == 0xF9) {
            // Byte at+2 is the block size; at+3 is the packed flags byte, whose bit 0 says whether
            // a transparent index is set.
            const int flags = u8(gif, at + 3);
            if (!(flags & 1))
                return std::nullopt;
            // The two delay bytes at at+4 and at+5 are skipped; the transparent index is at at+6.
            const int index = u8(gif, at + 6);
            // The index is looked up in the global colour table: index 5 gives entry 13 + 15 = 28,
            // followed by its green and blue bytes.
            const qsizetype entry = table + 3 * index;
            return qRgb(u8(gif, entry), u8(gif, entry + 1), u8(gif, entry + 2));
        }
        // Any other extension is skipped: first its introducer and label, then each data
        // sub-block, whose first byte is its own length, up to the zero-length terminator.
        at += 2;
        while (at < gif.size() && u8(gif, at) != 0)
            at += 1 + u8(gif, at);
        // Steps past the zero terminator to where the next block starts.
        ++at;
    }
    return std::nullopt;
}

// ---- every picture: format and size ----------------------------------------

struct PictureCase {
    const char* path;
    const char* format;
    int width;
    int height;
};

// gtest calls this to name a parameter in its output, so a failure shows the resource path rather
// than a dump of the struct's bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.path; }

class EveryPicture : public ::testing::TestWithParam<PictureCase> {};

// Checks, for each listed picture, that Qt recognises the format from the file's content and
// decodes it at the size the layout expects.
TEST_P(EveryPicture, DecodesInItsFormatAndSize)
{
    const PictureCase& c = GetParam();
    QImageReader reader(QString::fromLatin1(c.path));
    // Asserting here stops the case before read() when the resource is absent, so one missing file
    // gives one clear message.
    ASSERT_TRUE(reader.canRead()) << c.path << " is missing or unreadable";
    // QImageReader::format() reports the plugin's lowercase name, so the expected values are
    // written as "jpeg", "gif" and "ico".
    EXPECT_EQ(reader.format().toStdString(), std::string(c.format));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
}

// The board-sized, die-sized and piece-sized pictures take their dimensions from the layout
// constants, so changing a constant without redrawing the art fails here. The Info pictures use
// fixed sizes.
INSTANTIATE_TEST_SUITE_P(
    Pictures, EveryPicture,
    ::testing::Values(PictureCase{":/pictures/board.jpg", "jpeg", kBoardSize, kBoardSize},
                      PictureCase{":/pictures/intro.jpg", "jpeg", kBoardSize, kBoardSize},
                      PictureCase{":/pictures/podium.jpg", "jpeg", kBoardSize, kBoardSize},
                      PictureCase{":/pictures/die1.gif", "gif", kDieSize, kDieSize},
                      PictureCase{":/pictures/die2.gif", "gif", kDieSize, kDieSize},
                      PictureCase{":/pictures/die3.gif", "gif", kDieSize, kDieSize},
                      PictureCase{":/pictures/die4.gif", "gif", kDieSize, kDieSize},
                      PictureCase{":/pictures/die5.gif", "gif", kDieSize, kDieSize},
                      PictureCase{":/pictures/die6.gif", "gif", kDieSize, kDieSize},
                      PictureCase{":/pictures/piece1.gif", "gif", kPieceWidth, kPieceHeight},
                      PictureCase{":/pictures/piece2.gif", "gif", kPieceWidth, kPieceHeight},
                      PictureCase{":/pictures/piece3.gif", "gif", kPieceWidth, kPieceHeight},
                      PictureCase{":/pictures/piece4.gif", "gif", kPieceWidth, kPieceHeight},
                      PictureCase{":/pictures/panoly.ico", "ico", 32, 32},
                      PictureCase{":/pictures/info/emblem.ico", "ico", 32, 32},
                      // Qt reads pointer files with its icon reader and names them "ico".
                      PictureCase{":/pictures/info/arrow.cur", "ico", 32, 32},
                      PictureCase{":/pictures/info/hourglass.cur", "ico", 32, 32},
                      PictureCase{":/pictures/info/icon_normal.gif", "gif", 83, 57},
                      PictureCase{":/pictures/info/icon_selected.gif", "gif", 83, 57},
                      PictureCase{":/pictures/info/tool_window.gif", "gif", 500, 300},
                      PictureCase{":/pictures/info/final.jpg", "jpeg", 235, 98}));

// ---- GIFs with a transparent surround ---------------------------------------

struct TransparentCase {
    // Resource path of a GIF that should have a transparent surround.
    const char* path;
    // The colour the GIF's colour table holds at its transparent index. die6 expects a green value
    // that differs by one from the others.
    QRgb key;
};

void PrintTo(const TransparentCase& c, std::ostream* os) { *os << c.path; }

class TransparentGif : public ::testing::TestWithParam<TransparentCase> {};

TEST_P(TransparentGif, MarksTheNearWhiteKeyAsTransparent)
{
    const auto key = gifTransparentColour(bytes(GetParam().path));
    ASSERT_TRUE(key.has_value()) << "no transparent index";
    // Both colours are turned into "#rrggbb" names, so a mismatch prints as readable hex rather
    // than as a raw QRgb integer.
    EXPECT_EQ(QColor(*key).name().toStdString(), QColor(GetParam().key).name().toStdString());
}

TEST_P(TransparentGif, CornersAreClearAndTheMiddleIsSolid)
{
    const QImage image = load(GetParam().path);
    // The last column and last row, so the four corners are tested in place.
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    // One point at half the width and two thirds of the height must be fully opaque, so the art
    // has not become transparent along with its surround.
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() * 2 / 3)), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TransparentGif,
    ::testing::Values(TransparentCase{":/pictures/die1.gif", qRgb(252, 254, 252)},
                      TransparentCase{":/pictures/die2.gif", qRgb(252, 254, 252)},
                      TransparentCase{":/pictures/die3.gif", qRgb(252, 254, 252)},
                      TransparentCase{":/pictures/die4.gif", qRgb(252, 254, 252)},
                      TransparentCase{":/pictures/die5.gif", qRgb(252, 254, 252)},
                      TransparentCase{":/pictures/die6.gif", qRgb(252, 253, 252)},
                      TransparentCase{":/pictures/piece1.gif", qRgb(252, 254, 252)},
                      TransparentCase{":/pictures/piece2.gif", qRgb(252, 254, 252)},
                      TransparentCase{":/pictures/piece3.gif", qRgb(252, 254, 252)},
                      TransparentCase{":/pictures/piece4.gif", qRgb(252, 254, 252)}));

// Counts the white pips: 4-connected groups of light pixels inside the die.
int countPips(const QImage& die)
{
    // Pixels within three of any edge are never visited, so rim pixels the colour tests would
    // accept cannot join a pip.
    const int w = die.width();
    const int h = die.height();
    // One flag per pixel at index y*w + x marks pixels already taken by a group, so each pixel is
    // counted once.
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    auto isPip = [&](int x, int y) {
        const QRgb c = die.pixel(x, y);
        // A pip pixel must be fully opaque and light in all three channels; the die's red body
        // fails the green and blue limits.
        return qAlpha(c) == 255 && qRed(c) > 200 && qGreen(c) > 180 && qBlue(c) > 180;
    };
    int pips = 0;
    for (int y = 3; y < h - 3; ++y)
        for (int x = 3; x < w - 3; ++x) {
            if (seen[static_cast<std::size_t>(y * w + x)] || !isPip(x, y))
                continue;
            int size = 0;
            // An explicit stack is used instead of recursion, so a large light area cannot
            // overflow the call stack.
            std::vector<QPoint> stack{{x, y}};
            seen[static_cast<std::size_t>(y * w + x)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++size;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    // Neighbours inside the three-pixel margin are ignored, with the same bounds
                    // as the outer loops.
                    if (q.x() < 3 || q.y() < 3 || q.x() >= w - 3 || q.y() >= h - 3)
                        continue;
                    auto& s = seen[static_cast<std::size_t>(q.y() * w + q.x())];
                    if (!s && isPip(q.x(), q.y())) {
                        // A pixel is marked when it is pushed rather than when it is popped, so no
                        // pixel enters the stack twice.
                        s = 1;
                        stack.push_back(q);
                    }
                }
            }
            if (size >= 12)  // a glint on the die's edge is not a pip
                ++pips;
        }
    return pips;
}

TEST(DieFaces, EachFaceShowsItsNumberOfWhitePipsOnRed)
{
    for (int face = 1; face <= 6; ++face) {
        const std::string path = ":/pictures/die" + std::to_string(face) + ".gif";
        const QImage die = load(path.c_str());
        // The die face number is the expected pip count, e.g. die4.gif must yield exactly four
        // groups of 12 pixels or more.
        EXPECT_EQ(countPips(die), face) << path;
        // Between the pips the die is red.
        const QRgb body = die.pixel(25, 8);
        // Red must beat twice green plus 40: with red 200, green 70 passes (limit 180) but green
        // 90 fails (limit 220).
        EXPECT_GT(qRed(body), 2 * qGreen(body) + 40) << path;
        EXPECT_GT(qRed(body), 2 * qBlue(body) + 40) << path;
    }
}

// QColor gives the HSV hue as a fraction from 0 to 1; multiplying by 360 turns it into degrees on
// the same scale as kPlayerHue.
double hueOf(QRgb c) { return QColor(c).hsvHueF() * 360.0; }

double hueDistance(double a, double b)
{
    // Hue is circular, so the shorter way round is taken: 350 and 1 give d = 349 and a distance of
    // 360 - 349 = 11.
    const double d = std::fabs(a - b);
    return std::min(d, 360.0 - d);
}

// Hues of yellow, green, red and blue, players 1..4.
constexpr std::array<double, 5> kPlayerHue{0, 46, 134, 1, 220};

void expectPlayerColour(QRgb c, int player, const std::string& where)
{
    // The saturation floor makes white, grey and parchment fail even when their computed hue
    // happens to lie near the player's hue.
    EXPECT_GT(QColor(c).hsvSaturationF(), 0.3) << where << " is not a player colour: " << QColor(c).name().toStdString();
    // kPlayerHue is indexed by player number 1..4; entry 0 is never used. Any hue within 30
    // degrees of the entry passes.
    EXPECT_LT(hueDistance(hueOf(c), kPlayerHue[static_cast<std::size_t>(player)]), 30.0)
        << where << " has the wrong hue: " << QColor(c).name().toStdString();
}

TEST(Pieces, EachPawnIsInItsPlayersColour)
{
    for (int player = 1; player <= kPlayers; ++player) {
        const std::string path = ":/pictures/piece" + std::to_string(player) + ".gif";
        const QImage pawn = load(path.c_str());
        // One body pixel of each pawn, at (12, 30), must carry that player's hue.
        expectPlayerColour(pawn.pixel(12, 30), player, path);
    }
}

// ---- opaque Info GIFs -------------------------------------------------------

class OpaqueGif : public ::testing::TestWithParam<const char*> {};

TEST_P(OpaqueGif, HasNoTransparentPixel)
{
    // Both the file header and the decoded pixels are checked: the GIF must declare no transparent
    // index, and every pixel must come out fully opaque.
    EXPECT_FALSE(gifTransparentColour(bytes(GetParam())).has_value());
    const QImage image = load(GetParam());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Pictures, OpaqueGif,
                         ::testing::Values(":/pictures/info/icon_normal.gif", ":/pictures/info/icon_selected.gif",
                                           ":/pictures/info/tool_window.gif"));

// Accepts near-white, since every channel need only reach 250.
bool isWhite(QRgb c) { return qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250; }

TEST(ToolWindow, CodeAreaIsWhiteFromItsCornerToTheEdges)
{
    const QImage window = load(":/pictures/info/tool_window.gif");
    // Every pixel from (98, 137) to the right and bottom edges of the 500 by 300 picture must be
    // white.
    for (int y = 137; y < 300; ++y)
        for (int x = 98; x < 500; ++x)
            ASSERT_TRUE(isWhite(window.pixel(x, y))) << x << "," << y;
    // The code area has an edge: the pixels just left of and above it are not white.
    EXPECT_FALSE(isWhite(window.pixel(97, 200)));
    // A non-white pixel just above the area and one just left of it show that the white block has
    // a border and does not run on into the rest of the picture.
    EXPECT_FALSE(isWhite(window.pixel(200, 136)));
    // The top of the picture is the tool's window, not blank paper.
    int white = 0;
    for (int y = 0; y < 108; ++y)
        for (int x = 0; x < 245; ++x)
            white += isWhite(window.pixel(x, y));
    // Fewer than a quarter of the 245 by 108 top-left block may be white: 245*108/4 = 6615 pixels.
    EXPECT_LT(white, 245 * 108 / 4);
}

// Counts pixels whose red, green and blue each lie within the tolerance of the target; all three
// channels must match.
int countNear(const QImage& image, QRgb target, int tolerance)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            n += std::abs(qRed(c) - qRed(target)) <= tolerance && std::abs(qGreen(c) - qGreen(target)) <= tolerance &&
                 std::abs(qBlue(c) - qBlue(target)) <= tolerance;
        }
    return n;
}

TEST(ShortcutIcon, SelectedLookHighlightsTheCaptionOnWhite)
{
    const QImage normal = load(":/pictures/info/icon_normal.gif");
    const QImage selected = load(":/pictures/info/icon_selected.gif");
    const QRgb selection = qRgb(0, 0, 128);
    // The plain icon must have almost none of the dark blue (0,0,128), allowing for at most 19
    // stray pixels.
    EXPECT_LT(countNear(normal, selection, 16), 20);
    EXPECT_GT(countNear(selected, selection, 16), 300);  // the caption's bar
    for (const QImage* icon : {&normal, &selected}) {
        // In both looks the top-left and bottom-right corners of the 83 by 57 icon are white.
        EXPECT_TRUE(isWhite(icon->pixel(0, 0)));
        EXPECT_TRUE(isWhite(icon->pixel(82, 56)));
    }
    // Tinted: the picture part differs between the two looks.
    int differing = 0;
    // Compares the 43 by 36 block from x 20 to 62 pixel by pixel; more than 100 differences are
    // required.
    for (int y = 0; y < 36; ++y)
        for (int x = 20; x < 63; ++x)
            differing += normal.pixel(x, y) != selected.pixel(x, y);
    EXPECT_GT(differing, 100);
}

// ---- JPEG details -----------------------------------------------------------

TEST(FinalPicture, IsBaselineLightGreenOnBlack)
{
    const QByteArray jpeg = bytes(":/pictures/info/final.jpg");
    bool baseline = false;
    bool progressive = false;
    // Scanning starts at byte 2, just past the start-of-image marker, and looks at every 0xFF byte
    // as a possible marker.
    for (qsizetype i = 2; i + 1 < jpeg.size(); ++i) {
        if (u8(jpeg, i) != 0xFF)
            continue;
        // 0xC0 is the baseline frame header and 0xC2 the progressive one; the results are OR-ed so
        // a match on any marker seen counts.
        baseline |= u8(jpeg, i + 1) == 0xC0;
        progressive |= u8(jpeg, i + 1) == 0xC2;
        // The frame header comes before the start-of-scan marker 0xDA, so the entropy-coded data
        // after it is not searched.
        if (u8(jpeg, i + 1) == 0xDA)
            break;  // start of scan: the frame header came before
    }
    EXPECT_TRUE(baseline);
    EXPECT_FALSE(progressive);

    const QImage image = load(":/pictures/info/final.jpg");
    // The four corners of the 235 by 98 picture must be nearly black, with luminance under 16.
    for (const QPoint corner : {QPoint(0, 0), QPoint(234, 0), QPoint(0, 97), QPoint(234, 97)})
        EXPECT_LT(luminance(image.pixel(corner)), 16);
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // A pixel counts as light green when green is above 180 and ahead of both red and blue
            // by more than 40.
            green += qGreen(c) > 180 && qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40;
        }
    EXPECT_GT(green, 500);
}

// ---- icons and pointers -----------------------------------------------------

struct IconHeader {
    int type = 0;        // 1 icon, 2 cursor
    int hotspotX = -1;   // cursors only
    int hotspotY = -1;
    // Bit count read from the first image's bitmap header; 0 until iconHeader fills it.
    int bitsPerPixel = 0;
};

// Reads the icon directory: a 6-byte header with the type at byte 2 and the image count at byte 4,
// then the first 16-byte entry starting at byte 6.
IconHeader iconHeader(const QByteArray& file)
{
    IconHeader h;
    h.type = u16(file, 2);
    EXPECT_EQ(u16(file, 4), 1) << "one image";
    // The entry's width and height bytes must each be 32.
    EXPECT_EQ(u8(file, 6), 32);
    EXPECT_EQ(u8(file, 7), 32);
    // For a cursor, the entry's two 16-bit fields at bytes 10 and 12 hold the hotspot x and y.
    if (h.type == 2) {
        h.hotspotX = u16(file, 10);
        h.hotspotY = u16(file, 12);
    }
    // The image data offset is a 32-bit field at byte 18; only its low 16 bits are read, which
    // limits it to 65535.
    const int offset = u16(file, 18);
    // The image data begins with a bitmap info header whose bit count is at byte 14 of that
    // header.
    h.bitsPerPixel = u16(file, offset + 14);
    return h;
}

TEST(Icons, AreSingle32By32ImagesIn24BitColour)
{
    for (const char* path : {":/pictures/panoly.ico", ":/pictures/info/emblem.ico"}) {
        const IconHeader h = iconHeader(bytes(path));
        EXPECT_EQ(h.type, 1) << path;
        EXPECT_EQ(h.bitsPerPixel, 24) << path;
        const QImage icon = load(path);
        // The centre pixel of each icon must be opaque.
        EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255) << path;
    }
}

TEST(Icons, EmblemIsGreenOnBlack)
{
    const QImage emblem = load(":/pictures/info/emblem.ico");
    int black = 0;
    int green = 0;
    int other = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = emblem.pixel(x, y);
            // Dark pixels are sorted out first, so a dark greenish pixel counts as black. Any
            // pixel that is neither black nor clearly green counts as other, and the test requires
            // none.
            if (luminance(c) < 24)
                ++black;
            else if (qGreen(c) > qRed(c) + 12 && qGreen(c) > qBlue(c) + 12)
                ++green;
            else
                ++other;
        }
    // More than half of the 1024 pixels, so at least 513, must be black.
    EXPECT_GT(black, 32 * 32 / 2);
    EXPECT_GT(green, 60);
    EXPECT_EQ(other, 0);
}

struct PointerCase {
    const char* path;
    // Expected bit count from the cursor's bitmap header.
    int bitsPerPixel;
    // Expected hotspot, compared with the one stored in the directory entry.
    QPoint hotspot;
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.path; }

class Pointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(Pointer, IsACursorWithItsDepthAndHotspot)
{
    const PointerCase& c = GetParam();
    const IconHeader h = iconHeader(bytes(c.path));
    EXPECT_EQ(h.type, 2);
    EXPECT_EQ(h.bitsPerPixel, c.bitsPerPixel);
    // The two directory fields are combined into one QPoint so a mismatch prints both coordinates
    // together.
    EXPECT_EQ(QPoint(h.hotspotX, h.hotspotY), c.hotspot);
}

TEST_P(Pointer, HotspotIsDrawnAndTheSurroundIsTransparent)
{
    const PointerCase& c = GetParam();
    const QImage image = load(c.path);
    // The pixel at the hotspot must be drawn, so the click point lies on the visible pointer.
    EXPECT_EQ(qAlpha(image.pixel(c.hotspot)), 255);
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0);
    int clear = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            clear += qAlpha(image.pixel(x, y)) == 0;
    // More than half of the 32 by 32 pixels must be fully transparent.
    EXPECT_GT(clear, 32 * 32 / 2);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Pointer,
                         ::testing::Values(PointerCase{":/pictures/info/arrow.cur", 4, QPoint(0, 0)},
                                           PointerCase{":/pictures/info/hourglass.cur", 1, QPoint(16, 16)}));

// ---- the board under the coordinate tables ----------------------------------

class Board : public ::testing::Test {
protected:
    // The board is decoded once, before the first Board test runs, and all of that suite's tests
    // share the static image. It is freed after the last one.
    static void SetUpTestSuite() { board_ = new QImage(load(":/pictures/board.jpg")); }
    static void TearDownTestSuite()
    {
        delete board_;
        board_ = nullptr;
    }
    // Where the foot of a piece placed at `pt` stands.
    static QRgb foot(Point pt) { return board_->pixel(pt.x + 12, pt.y + 40); }
    static QImage* board_;
};

// The static member needs a definition outside the class; it stays null outside the suite's
// lifetime.
QImage* Board::board_ = nullptr;

// A plain ring square is white; the path around it is parchment, warmer and darker.
bool isSquareWhite(QRgb c)
{
    // White needs all channels high and blue within 30 of red: (230,225,210) passes with a gap of
    // 20, while a warm tone like (230,215,190) fails on blue.
    return qRed(c) >= 215 && qGreen(c) >= 215 && qBlue(c) >= 205 && qRed(c) - qBlue(c) <= 30;
}

TEST_F(Board, EveryRingSquareLiesUnderItsCoordinates)
{
    // kTrasa is indexed from 1, so square runs 1..kRingSquares and index 0 is never read.
    for (int square = 1; square <= kRingSquares; ++square) {
        const Point pt = kTrasa[static_cast<std::size_t>(square)];
        const std::string where = "ring square " + std::to_string(square);
        // Squares are grouped in tens per player: 1..10 give owner 1, and square 23 gives 22/10 +
        // 1 = 3.
        const int owner = (square - 1) / 10 + 1;
        // The owner's start square must show that player's colour; every other ring square must be
        // white.
        if (square == startSquare(owner))
            expectPlayerColour(foot(pt), owner, where);
        else
            EXPECT_TRUE(isSquareWhite(foot(pt))) << where << ": " << QColor(foot(pt)).name().toStdString();
    }
}

TEST_F(Board, SquaresAreSeparateDiscsNotOnePlainPath)
{
    // Walking from one square to the next crosses something that is not a
    // square: each square is a disc of its own.
    for (int square = 1; square <= kRingSquares; ++square) {
        const Point a = kTrasa[static_cast<std::size_t>(square)];
        // The modulo wraps the last square round to square 1, so the pair that closes the ring is
        // checked too.
        const Point b = kTrasa[static_cast<std::size_t>(square % kRingSquares + 1)];
        int plain = 0;
        for (int i = 1; i < 40; ++i) {
            // Integer steps i/40 for i = 1..39 sample points strictly between the two feet, using
            // the same +12 and +40 foot offset as foot().
            const int x = a.x + 12 + (b.x - a.x) * i / 40;
            const int y = a.y + 40 + (b.y - a.y) * i / 40;
            plain += !isSquareWhite(board_->pixel(x, y));
        }
        // At least 3 of the 39 samples must fail the white test, so neighbouring squares are not
        // one continuous white strip.
        EXPECT_GE(plain, 3) << "between squares " << square << " and " << square % kRingSquares + 1;
    }
}

TEST_F(Board, HomeSquaresAndYardSlotsAreInTheirPlayersColour)
{
    // kDomecek and kZaklad are indexed by piece number from 1, and ownerOf maps each piece to the
    // player whose colour must show at its foot.
    for (int entry = 1; entry <= kPieces; ++entry) {
        expectPlayerColour(foot(kDomecek[static_cast<std::size_t>(entry)]), ownerOf(entry),
                           "home entry " + std::to_string(entry));
        expectPlayerColour(foot(kZaklad[static_cast<std::size_t>(entry)]), ownerOf(entry),
                           "yard slot of piece " + std::to_string(entry));
    }
}

TEST_F(Board, NameLabelsSitOnCalmDarkGround)
{
    // Yellow, green, red and teal names are written here: the ground must be
    // dark enough for all four and free of detail.
    const std::array<QPoint, 4> labels{{{91, 30}, {424, 32}, {425, 385}, {91, 385}}};
    // Each label box is 110 by 23 pixels, starting at the listed top-left point.
    for (const QPoint at : labels) {
        int lo = 255;
        int hi = 0;
        for (int y = at.y(); y < at.y() + 23; ++y)
            for (int x = at.x(); x < at.x() + 110; ++x) {
                const int l = luminance(board_->pixel(x, y));
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
        // The brightest pixel must stay under luminance 70, and the spread between darkest and
        // brightest under 25.
        EXPECT_LT(hi, 70) << at.x() << "," << at.y();
        EXPECT_LT(hi - lo, 25) << at.x() << "," << at.y();
    }
}

TEST_F(Board, DieRestsOnALightClearCentre)
{
    const int left = 258;
    const int top = 258;
    // Each pixel of a die-sized square must have luminance above 200; ASSERT stops at the first
    // dark pixel found.
    for (int y = top; y < top + kDieSize; ++y)
        for (int x = left; x < left + kDieSize; ++x)
            ASSERT_GT(luminance(board_->pixel(x, y)), 200) << x << "," << y;
}

// ---- the podium under its slots ---------------------------------------------

TEST(Podium, EachStepTopIsRightUnderItsSlot)
{
    const QImage podium = load(":/pictures/podium.jpg");
    for (int place = 1; place <= 3; ++place) {
        const Point slot = kPodiumSlot[static_cast<std::size_t>(place)];
        // Three columns across each slot, at +3, +12 and +21 from its left edge.
        for (const int x : {slot.x + 3, slot.x + 12, slot.x + 21}) {
            // The backdrop colour is sampled at slot.y + 20, which is also where the downward scan
            // starts.
            const QRgb backdrop = podium.pixel(x, slot.y + 20);
            int stepTop = -1;
            for (int y = slot.y + 20; y < kBoardSize; ++y) {
                const QRgb c = podium.pixel(x, y);
                // A step top is the first pixel whose summed channel difference from the backdrop
                // exceeds 90.
                if (std::abs(qRed(c) - qRed(backdrop)) + std::abs(qGreen(c) - qGreen(backdrop)) +
                        std::abs(qBlue(c) - qBlue(backdrop)) >
                    90) {
                    stepTop = y;
                    break;
                }
            }
            // The step must start within a window from three pixels above to two below slot.y +
            // kPieceHeight; if no edge is found, stepTop stays -1 and fails here.
            EXPECT_GE(stepTop, slot.y + kPieceHeight - 3) << "place " << place << " column " << x;
            EXPECT_LE(stepTop, slot.y + kPieceHeight + 2) << "place " << place << " column " << x;
        }
    }
}

// ---- the @2x twins ----------------------------------------------------------

struct OneTimes {
    // Resource path of a picture at layout size.
    const char* path;
    // Expected SHA-256 of its bytes as lowercase hex, matching what toHex() produces.
    const char* sha256;
};

// The pictures at their layout size, fixed to the byte: the twins are drawn
// from the same art, and drawing them must leave these exactly as they are.
const OneTimes kOneTimes[] = {
    {":/pictures/board.jpg", "199c2058a9de5a783c8f34155090d5965e51afdc578af2dbde0887e0a955d938"},
    {":/pictures/die1.gif", "87e64ebf02369e0c71c9c86809a54c31f4ac4a6b5a1f71ccccc41592cf62e645"},
    {":/pictures/die2.gif", "3a0b600e96d323ce7200a69d1791bbbe1e604e02b4c08fc1259330167c96ab38"},
    {":/pictures/die3.gif", "4579fd0a8cacad580370f2f3440eddbaa52c3224c2e72e539fae1393fdb9e906"},
    {":/pictures/die4.gif", "7aa5217ebbaf7ba96f01d71b0f64c1dbf6cc0338b82e1ed698aa1beda3742629"},
    {":/pictures/die5.gif", "af26c4e20320c90124153a5a5a45135713ba533388891db653a76d209eee495e"},
    {":/pictures/die6.gif", "0cee8357858948fff27b3c9bfda8cffb7c4a30824c8e5161f7ad3b3abfa843ed"},
    {":/pictures/info/arrow.cur", "b0b34786f6f45cdc5d990bc0447d841266048455c58793108bb3bc061004a37e"},
    {":/pictures/info/emblem.ico", "3edca2d81cbbd9044f544d1b3639e5aac1655cdc3eb9be2b2e378e063e85e83b"},
    {":/pictures/info/final.jpg", "05fda48dd6ee4cc7ce9ae89063a181a8593d4b88b05ed48d98c41d7ded3f960e"},
    {":/pictures/info/hourglass.cur", "bc0166aedf7f9ce2c379ed9470b6a052233f944ce3a124301790e504124282b5"},
    {":/pictures/info/icon_normal.gif", "e90223eb98755e69e4695bfa648d54cabd4e5ac6ae783daf4cc3b5957fed72e8"},
    {":/pictures/info/icon_selected.gif", "15d18b275cba524f907e2c782f132ae239b3a76fd12a561e645e632630515bae"},
    {":/pictures/info/tool_window.gif", "05760d847ba5e63fff75e71ef4e63562140a5ceac30710ff69792e5a6ba827ad"},
    {":/pictures/intro.jpg", "17033c7d77b19f989cf6d82c52d833704aff38fec09b0eed559d38bb6ac7394d"},
    {":/pictures/panoly.ico", "f655ec5ffc97e544c8fa2fd4df0bf52b7a0adb3f6a24cd8f5d9fd4886e56ed51"},
    {":/pictures/piece1.gif", "eb11288e9dd99fbd50970e8a10097c5a776bdfe102c8e6ca22aea38fc284dd55"},
    {":/pictures/piece2.gif", "52a886144b7846634f3a7e0823fe421d49b2508e1a22978ff8fc33713dbe1359"},
    {":/pictures/piece3.gif", "f9bc3ac8bdc7cc41688399e7725bf877a35c3545a85c1cb93e379f44dab74cfb"},
    {":/pictures/piece4.gif", "8094979fa5a8e3d5addb0571796018cf1890dea350048ecf324554d42c0ced40"},
    {":/pictures/podium.jpg", "2d54e4c4aaae560435b60408f7748d1a20def532ddf91a383c9f87464550e6a6"},
};

// Each case pairs a 1x picture with its @2x twin, found through assets::pictureFile.
class Twin : public ::testing::TestWithParam<OneTimes> {};

TEST_P(Twin, OneTimesPictureIsUnchanged)
{
    // The hash covers the file bytes, not the decoded pixels, so even an identical re-encode
    // fails.
    const QByteArray digest = QCryptographicHash::hash(bytes(GetParam().path), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(digest.toStdString(), std::string(GetParam().sha256));
}

// Read as the windows read it, the twin has twice the pixels each way and a
// device pixel ratio of 2 from its name: it paints at the 1x logical size.
TEST_P(Twin, IsTwiceTheSizeAtRatioTwo)
{
    const QString path = QString::fromLatin1(GetParam().path);
    // The cases expect pictureFile to return a different path at ratio 2 for each listed picture;
    // the same path means no twin was found.
    const QString twin = assets::pictureFile(path, 2.0);
    ASSERT_NE(twin, path) << "no @2x twin";
    const QImage one = QImageReader(path).read();
    QImageReader reader(twin);
    const QImage two = reader.read();
    ASSERT_FALSE(two.isNull()) << twin.toStdString() << ": " << reader.errorString().toStdString();
    // The twin must be exactly twice as wide and twice as high as its 1x picture.
    EXPECT_EQ(two.size(), one.size() * 2);
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    EXPECT_EQ(two.deviceIndependentSize(), QSizeF(one.size()));
    // The same art: at 1x size the twin looks like its picture.
    const QImage down = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    // Both images are ARGB32 so pixel() values compare directly.
    const QImage ref = one.convertToFormat(QImage::Format_ARGB32);
    long long diff = 0;
    int counted = 0;
    for (int y = 0; y < ref.height(); ++y)
        for (int x = 0; x < ref.width(); ++x) {
            const QRgb a = ref.pixel(x, y);
            const QRgb b = down.pixel(x, y);
            if (qAlpha(a) < 255 || qAlpha(b) < 255) continue;  // edges: hard in 1x, soft in 2x
            diff += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            ++counted;
        }
    ASSERT_GT(counted, 0);
    // The summed difference is divided by three channels times the number of opaque pixels
    // compared; the mean must stay under 12 per channel.
    EXPECT_LT(static_cast<double>(diff) / (3.0 * counted), 12.0) << "mean difference per channel";
}

INSTANTIATE_TEST_SUITE_P(Pictures, Twin, ::testing::ValuesIn(kOneTimes),
                         [](const auto& test) {
                             std::string name = test.param.path;
                             name = name.substr(name.rfind('/') + 1);
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The die and the pieces keep their soft edges at 2x: a true alpha channel,
// clear corners, a solid middle.
TEST(Twin, DieAndPiecesHaveSoftEdges)
{
    // The twins of the GIF die and pieces are PNGs, so they can carry a full alpha channel.
    for (const char* path : {":/pictures/die1@2x.png", ":/pictures/die6@2x.png", ":/pictures/piece1@2x.png",
                             ":/pictures/piece4@2x.png"}) {
        const QImage img = load(path);
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << path;
        EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255) << path;
        int partial = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) partial += qAlpha(img.pixel(x, y)) % 255 != 0;
        // More semi-transparent pixels than one row's width shows the rim is blended rather than
        // cut hard.
        EXPECT_GT(partial, img.width()) << path << ": the rim is soft";
    }
}

struct RatioCase {
    // Screen device pixel ratio passed to pictureFile.
    double ratio;
    const char* path;
    const char* picked;
};

TEST(Twin, PickedAboveARatioOfOne)
{
    // The expected choices: a ratio of 1.0 or less keeps the 1x file, and anything above picks the
    // twin. GIF and cursor twins have .png names. A path with no twin comes back unchanged.
    const RatioCase cases[] = {
        {0.75, ":/pictures/board.jpg", ":/pictures/board.jpg"},
        {1.0, ":/pictures/board.jpg", ":/pictures/board.jpg"},
        {1.25, ":/pictures/board.jpg", ":/pictures/board@2x.jpg"},
        {1.5, ":/pictures/board.jpg", ":/pictures/board@2x.jpg"},
        {2.0, ":/pictures/board.jpg", ":/pictures/board@2x.jpg"},
        {3.0, ":/pictures/board.jpg", ":/pictures/board@2x.jpg"},
        {1.25, ":/pictures/die3.gif", ":/pictures/die3@2x.png"},
        {2.0, ":/pictures/info/arrow.cur", ":/pictures/info/arrow@2x.png"},
        {1.0, ":/pictures/die3.gif", ":/pictures/die3.gif"},
        {2.0, ":/pictures/nothing.gif", ":/pictures/nothing.gif"},
    };
    for (const RatioCase& c : cases)
        EXPECT_EQ(assets::pictureFile(QString::fromLatin1(c.path), c.ratio).toStdString(), std::string(c.picked))
            << c.path << " at " << c.ratio;
}

// ---- pictures fitted to the screen's ratio ----------------------------------

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Mean absolute difference per channel, alpha included, of two pictures of one size.
double meanDifference(const QImage& x, const QImage& y)
{
    // The sizes must match; the loops below walk a's size and read b at the same coordinates.
    EXPECT_EQ(x.size(), y.size());
    // Premultiplied form makes every fully transparent pixel zero in all channels, so hidden
    // colour under alpha 0 adds no difference.
    const QImage a = argb(x);
    const QImage b = argb(y);
    long long sum = 0;
    for (int row = 0; row < a.height(); ++row)
        for (int col = 0; col < a.width(); ++col) {
            const QRgb p = a.pixel(col, row);
            const QRgb q = b.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    // Divided by four channels times the pixel count: a total of 4000 over 10 by 10 pixels gives a
    // mean of 10.
    return static_cast<double>(sum) / (4.0 * a.width() * a.height());
}

TEST(PictureAt, IsTheFileItselfAtItsOwnRatio)
{
    for (const char* path : {":/pictures/board.jpg", ":/pictures/piece3.gif", ":/pictures/die5.gif"}) {
        const QString one = QString::fromLatin1(path);
        // At ratio 1 the result must be the 1x file decoded unchanged, with ratio 1.
        const QImage atOne = assets::pictureAt(one, 1.0);
        EXPECT_EQ(atOne.devicePixelRatio(), 1.0) << path;
        EXPECT_EQ(argb(atOne), argb(QImage(one))) << path;
        const QImage atTwo = assets::pictureAt(one, 2.0);
        EXPECT_EQ(atTwo.devicePixelRatio(), 2.0) << path;
        // At ratio 2 the result must equal the file pictureFile picks for ratio 2, with ratio 2
        // set on it.
        EXPECT_EQ(argb(atTwo), argb(QImage(assets::pictureFile(one, 2.0)))) << path;
    }
}

struct FitCase {
    const char* path;
    double ratio;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.path << " at " << c.ratio; }

class PictureAt : public ::testing::TestWithParam<FitCase> {};

// At a ratio of its own the picture covers its device pixels exactly, at its
// logical size, and is the high-resolution art made smaller (or, below 1, the
// 1x art): nearer to it than to the other scale's picture fitted the same way.
TEST_P(PictureAt, FitsTheSharperPictureToAnyOtherRatio)
{
    const FitCase& c = GetParam();
    const QString path = QString::fromLatin1(c.path);
    const QImage one(path);
    // The twin, or the 1x file itself when pictureFile finds no twin.
    const QImage two(assets::pictureFile(path, 2.0));
    const QImage fitted = assets::pictureAt(path, c.ratio);
    // The device size rounds the logical size times the ratio: a 100-pixel-wide picture at 1.25
    // needs 125 pixels, and 25 at 1.25 rounds 31.25 down to 31.
    const QSize device(static_cast<int>(std::lround(one.width() * c.ratio)),
                       static_cast<int>(std::lround(one.height() * c.ratio)));
    ASSERT_EQ(fitted.size(), device);
    EXPECT_EQ(fitted.devicePixelRatio(), c.ratio);
    // Both references are smoothly scaled to the same device size, so each can be compared with
    // the fitted picture pixel by pixel.
    const auto smooth = [&](const QImage& image) {
        return argb(image).scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const double fromTwo = meanDifference(fitted, smooth(two));
    const double fromOne = meanDifference(fitted, smooth(one));
    // Above ratio 1 the fitted picture must be nearer to the scaled twin; at or below 1 it must be
    // nearer to the scaled 1x picture.
    if (c.ratio > 1.0)
        EXPECT_LT(fromTwo, fromOne);
    else
        EXPECT_LT(fromOne, fromTwo);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureAt,
                         ::testing::Values(FitCase{":/pictures/board.jpg", 1.25}, FitCase{":/pictures/piece2.gif", 1.25},
                                           FitCase{":/pictures/die6.gif", 1.25}, FitCase{":/pictures/piece4.gif", 1.5},
                                           FitCase{":/pictures/info/arrow.cur", 1.75},
                                           FitCase{":/pictures/board.jpg", 3.0}, FitCase{":/pictures/piece1.gif", 0.75}));

// A piece fitted from its twin keeps the twin's soft rim, without the light
// fringe the 1x picture's one transparent colour leaves on its edge.
TEST(PictureAt, APieceAtAFractionalRatioHasASoftRim)
{
    // Converted to premultiplied ARGB so qAlpha reads a real alpha value whatever format pictureAt
    // returns.
    const QImage piece = argb(assets::pictureAt(QStringLiteral(":/pictures/piece4.gif"), 1.25));
    int partial = 0;
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x) partial += qAlpha(piece.pixel(x, y)) % 255 != 0;
    // More semi-transparent pixels than one row's width; one hard transparent colour alone could
    // give none.
    EXPECT_GT(partial, piece.width());
    EXPECT_EQ(qAlpha(piece.pixel(0, 0)), 0);
    // The same sample point as the transparent GIF test, at half the width and two thirds down,
    // must stay fully opaque.
    EXPECT_EQ(qAlpha(piece.pixel(piece.width() / 2, piece.height() * 2 / 3)), 255);
}

}  // namespace
