// GIF89a (LZW, one transparent colour) and ICO/CUR writers, byte by byte, for
// the formats Qt's image writers do not cover.
#include "encoders.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <array>
#include <map>

namespace draw {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, int v)
{
    // GIF and ICO/CUR headers are little-endian, so the low byte goes first; only the low 16 bits
    // of v are kept.
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(Bytes& out, std::uint32_t v)
{
    // Writes the four bytes least significant first, matching put16.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}

bool saveBytes(const Bytes& bytes, const QString& path)
{
    QFile f(path);
    // Truncate drops any longer old file, so a shorter new file leaves no trailing bytes.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto n = static_cast<qint64>(bytes.size());
    // Succeeds only if every byte was written; a short write counts as failure.
    return f.write(reinterpret_cast<const char*>(bytes.data()), n) == n;
}

int distance2(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Squared RGB distance with green weighted most and blue least, so mismatches in green cost
    // more than equal mismatches in blue. Alpha is ignored.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// ---- median cut ------------------------------------------------------------

struct Entry {
    // An opaque colour from the histogram together with how many pixels had it; the count weights
    // medians and box averages.
    QRgb colour;
    std::uint32_t count;
};

// A half-open range [begin, end) of entries; splitting a box only re-sorts and re-divides that
// range of the shared vector.
struct Box {
    std::size_t begin;
    std::size_t end;
};

int channel(QRgb c, int axis)
{
    // Axis 0 is red, 1 is green, and anything else is blue.
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// Reduces the histogram to at most `limit` colours. Boxes are split along
// their widest channel at the weighted median, the most populous wide box first.
std::vector<QRgb> medianCut(std::vector<Entry> entries, std::size_t limit)
{
    std::vector<QRgb> palette;
    // With no more distinct colours than slots, the histogram colours are used exactly and no
    // averaging happens.
    if (entries.size() <= limit) {
        for (const Entry& e : entries)
            palette.push_back(e.colour);
        return palette;
    }
    std::vector<Box> boxes{{0, entries.size()}};
    // Returns the largest channel range within the box and sets axisOut to that channel. Ties keep
    // the earlier axis because the comparison is strict.
    auto spread = [&](const Box& b, int& axisOut) {
        int best = -1;
        for (int axis = 0; axis < 3; ++axis) {
            int lo = 255;
            int hi = 0;
            for (std::size_t i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, channel(entries[i].colour, axis));
                hi = std::max(hi, channel(entries[i].colour, axis));
            }
            if (hi - lo > best) {
                best = hi - lo;
                axisOut = axis;
            }
        }
        return best;
    };
    // Each pass splits one box in two, so the loop ends at limit boxes or when no box can be
    // split.
    while (boxes.size() < limit) {
        std::size_t pick = boxes.size();
        double bestScore = 0;
        int pickAxis = 0;
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const Box& b = boxes[k];
            // A single-entry box cannot be split into two non-empty halves.
            if (b.end - b.begin < 2)
                continue;
            int axis = 0;
            const int s = spread(b, axis);
            std::uint64_t population = 0;
            for (std::size_t i = b.begin; i < b.end; ++i)
                population += entries[i].count;
            // Range times the square root of the pixel count. For example, a range of 100 with 400
            // pixels scores 2000 and beats a range of 150 with 100 pixels, which scores 1500.
            const double score = static_cast<double>(s) * std::sqrt(static_cast<double>(population));
            // Boxes whose colours are all equal on every channel have a spread of 0 and are never
            // chosen.
            if (s > 0 && score > bestScore) {
                bestScore = score;
                pick = k;
                pickAxis = axis;
            }
        }
        // If no box qualified, every box is a single colour and further splits would gain nothing.
        if (pick == boxes.size())
            break;
        Box b = boxes[pick];
        // Ties on the axis are broken by the full colour value, so the order, and therefore the
        // palette, is the same on every run.
        std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(b.begin),
                         entries.begin() + static_cast<std::ptrdiff_t>(b.end),
                         [&](const Entry& x, const Entry& y) {
                             const int cx = channel(x.colour, pickAxis);
                             const int cy = channel(y.colour, pickAxis);
                             return cx != cy ? cx < cy : x.colour < y.colour;
                         });
        std::uint64_t total = 0;
        for (std::size_t i = b.begin; i < b.end; ++i)
            total += entries[i].count;
        std::uint64_t acc = 0;
        std::size_t cut = b.begin + 1;
        // The cut is the first point where the counts before it reach half the total. Stopping at
        // end - 1 keeps at least one entry on each side. For example, counts 1, 1, 10 give a cut
        // after the second entry, splitting them into {1, 1} and {10}.
        for (std::size_t i = b.begin; i < b.end - 1; ++i) {
            acc += entries[i].count;
            cut = i + 1;
            if (2 * acc >= total)
                break;
        }
        boxes[pick] = {b.begin, cut};
        boxes.push_back({cut, b.end});
    }
    for (const Box& b : boxes) {
        // Every entry has a count of at least one and every box is non-empty, so n is never zero
        // here.
        double r = 0, g = 0, bl = 0, n = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            const double w = entries[i].count;
            r += w * qRed(entries[i].colour);
            g += w * qGreen(entries[i].colour);
            bl += w * qBlue(entries[i].colour);
            n += w;
        }
        // Each palette entry is the count-weighted mean colour of its box, rounded per channel.
        palette.push_back(qRgb(static_cast<int>(std::lround(r / n)), static_cast<int>(std::lround(g / n)),
                               static_cast<int>(std::lround(bl / n))));
    }
    return palette;
}

// ---- LZW -------------------------------------------------------------------

class BitWriter {
public:
    // Packs codes least significant bit first, as GIF requires. Codes are at most 12 bits and
    // fewer than 8 bits stay pending, so the 32-bit accumulator cannot overflow.
    void write(int code, int size)
    {
        acc_ |= static_cast<std::uint32_t>(code) << bits_;
        bits_ += size;
        while (bits_ >= 8) {
            data_.push_back(static_cast<std::uint8_t>(acc_ & 0xff));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    Bytes finish()
    {
        // Pads the final partial byte with zero bits.
        if (bits_ > 0)
            data_.push_back(static_cast<std::uint8_t>(acc_ & 0xff));
        acc_ = 0;
        bits_ = 0;
        // Moves the bytes out and leaves the writer empty.
        return std::move(data_);
    }

private:
    Bytes data_;
    std::uint32_t acc_ = 0;
    int bits_ = 0;
};

// Variable-length LZW as GIF wants it; the table is restarted when full.
Bytes lzw(const std::vector<std::uint8_t>& indices, int minCodeSize)
{
    // With minCodeSize 8, the clear code is 256, the end code is 257, and new strings start at 258
    // using 9-bit codes.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    // Dictionary lookup: the entry for (prefix code, next index) sits at prefix * 256 + index and
    // holds the code of the longer string, or -1 if there is none. Prefix codes stay below 4096
    // and indices are bytes.
    std::vector<std::int16_t> table(4096 * 256, -1);
    BitWriter out;
    int codeSize = minCodeSize + 1;
    int maxCode = endCode;
    // GIF decoders expect a clear code first, so the table starts out known.
    out.write(clearCode, codeSize);
    int current = -1;
    for (std::uint8_t v : indices) {
        if (current < 0) {
            current = v;
            continue;
        }
        std::int16_t& slot = table[static_cast<std::size_t>(current) * 256 + v];
        // If the longer string already has a code, keep extending it instead of emitting anything.
        if (slot >= 0) {
            current = slot;
            continue;
        }
        out.write(current, codeSize);
        slot = static_cast<std::int16_t>(++maxCode);
        // Once the next code would not fit, the width grows. For example, when maxCode reaches 512
        // with 9-bit codes, later codes are written with 10 bits.
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        // At 4095 the 12-bit code space is used up. The clear code is emitted at the current
        // width, then the table and the width start over.
        if (maxCode == 4095) {
            out.write(clearCode, codeSize);
            std::fill(table.begin(), table.end(), std::int16_t{-1});
            codeSize = minCodeSize + 1;
            maxCode = endCode;
        }
        current = v;
    }
    // Flushes the pending string. An empty input skips this and produces only the clear and end
    // codes.
    if (current >= 0)
        out.write(current, codeSize);
    out.write(endCode, codeSize);
    return out.finish();
}

}  // namespace

bool writeGif(const QImage& source, const QString& path, const QColor* transparentKey)
{
    // Working in ARGB32 lets each scan line be read as QRgb values whatever the source format was.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();

    std::map<QRgb, std::uint32_t> histogram;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) >= 128 || !transparentKey)
                ++histogram[line[x] | 0xff000000u];
    }
    std::vector<Entry> entries;
    for (const auto& [colour, count] : histogram)
        entries.push_back({colour, count});
    // One slot is kept free for the key colour when transparency is requested.
    const std::size_t limit = transparentKey ? 255 : 256;
    std::vector<QRgb> palette = medianCut(std::move(entries), limit);

    // An opaque colour must never equal the key, or a decoder that keys on the
    // colour rather than the index would punch holes.
    int transparentIndex = -1;
    if (transparentKey) {
        const QRgb key = transparentKey->rgb();
        for (QRgb& c : palette)
            if ((c & 0xffffff) == (key & 0xffffff))
                c = qRgb(qRed(c), qGreen(c) - 1, qBlue(c));
        // The key always takes the slot right after the quantised colours.
        transparentIndex = static_cast<int>(palette.size());
        palette.push_back(key);
    }
    // Padded to 256 entries because the header declares a 256-entry table.
    while (palette.size() < 256)
        palette.push_back(qRgb(0, 0, 0));

    // Caches the palette index found for each distinct colour, so repeated colours skip the
    // palette search.
    std::map<QRgb, std::uint8_t> nearest;
    std::vector<std::uint8_t> indices;
    indices.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The search stops before the key slot, so an opaque pixel never maps to the transparent
    // index.
    const int opaqueCount = transparentKey ? transparentIndex : 256;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (transparentKey && qAlpha(line[x]) < 128) {
                indices.push_back(static_cast<std::uint8_t>(transparentIndex));
                continue;
            }
            const QRgb c = line[x] | 0xff000000u;
            auto it = nearest.find(c);
            if (it == nearest.end()) {
                int best = 0;
                int bestD = distance2(c, palette[0]);
                for (int i = 1; i < opaqueCount; ++i) {
                    const int d = distance2(c, palette[static_cast<std::size_t>(i)]);
                    if (d < bestD) {
                        bestD = d;
                        best = i;
                    }
                }
                it = nearest.emplace(c, static_cast<std::uint8_t>(best)).first;
            }
            indices.push_back(it->second);
        }
    }

    Bytes out;
    // GIF signature and version, six bytes with no terminator.
    for (char ch : std::string_view("GIF89a"))
        out.push_back(static_cast<std::uint8_t>(ch));
    put16(out, w);
    put16(out, h);
    out.push_back(0xF7);  // global table of 256 entries, 8-bit colour resolution
    out.push_back(0);     // background index
    out.push_back(0);     // square pixels
    for (QRgb c : palette) {
        out.push_back(static_cast<std::uint8_t>(qRed(c)));
        out.push_back(static_cast<std::uint8_t>(qGreen(c)));
        out.push_back(static_cast<std::uint8_t>(qBlue(c)));
    }
    if (transparentKey) {
        // Graphic control extension: introducer, label, a 4-byte block, the transparency flag set,
        // and a zero delay. The transparent index and a block terminator follow.
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00});
        out.push_back(static_cast<std::uint8_t>(transparentIndex));
        out.push_back(0x00);
    }
    // Image descriptor covering the whole canvas from (0, 0).
    out.push_back(0x2C);
    put16(out, 0);
    put16(out, 0);
    put16(out, w);
    put16(out, h);
    out.push_back(0x00);  // no local table, not interlaced
    const int minCodeSize = 8;
    // Pixel indices span 0 to 255, so 8 is the LZW minimum code size.
    out.push_back(static_cast<std::uint8_t>(minCodeSize));
    const Bytes data = lzw(indices, minCodeSize);
    // Image data goes in sub-blocks of at most 255 bytes, each preceded by its length.
    for (std::size_t pos = 0; pos < data.size(); pos += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - pos);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(pos),
                   data.begin() + static_cast<std::ptrdiff_t>(pos + n));
    }
    // A zero-length block ends the image data, and 0x3B is the GIF trailer.
    out.push_back(0x00);
    out.push_back(0x3B);
    return saveBytes(out, path);
}

std::vector<QRgb> vgaPalette()
{
    // Sixteen entries, enough for a 4-bit icon. Their order fixes the index each colour gets in
    // the written palette.
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

bool writeIcon(const QImage& source, const QString& path, const IconFormat& format)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int bpp = format.bitsPerPixel;
    // Rows are padded to multiples of 4 bytes. For example, 24 pixels at 24 bpp take 576 bits,
    // which is 72 bytes, and 20 pixels at 4 bpp take 80 bits, padded to 12 bytes.
    const int xorStride = ((w * bpp + 31) / 32) * 4;
    const int andStride = ((w + 31) / 32) * 4;
    // 24-bit images carry no palette, so the palette count is 0. Otherwise format.palette must
    // hold at least 1 << bpp entries.
    const int colours = bpp == 24 ? 0 : 1 << bpp;

    Bytes xorBits(static_cast<std::size_t>(xorStride * h), 0);
    Bytes andBits(static_cast<std::size_t>(andStride * h), 0);
    for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y;  // bitmaps are stored bottom-up
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            const bool hidden = qAlpha(c) < 128;
            // A set AND-mask bit marks the pixel as transparent. Bits run from the most
            // significant bit leftward within each byte.
            if (hidden)
                andBits[static_cast<std::size_t>(row * andStride + x / 8)] |=
                    static_cast<std::uint8_t>(0x80 >> (x % 8));
            if (bpp == 24) {
                const std::size_t at = static_cast<std::size_t>(row * xorStride + x * 3);
                if (!hidden) {
                    // 24-bit pixels are stored as blue, green, red. Hidden pixels stay zero.
                    xorBits[at] = static_cast<std::uint8_t>(qBlue(c));
                    xorBits[at + 1] = static_cast<std::uint8_t>(qGreen(c));
                    xorBits[at + 2] = static_cast<std::uint8_t>(qRed(c));
                }
                continue;
            }
            int index = 0;  // hidden pixels keep colour 0, black, so the screen shows through
            if (!hidden) {
                int bestD = distance2(c, format.palette[0]);
                for (int i = 1; i < colours; ++i) {
                    const int d = distance2(c, format.palette[static_cast<std::size_t>(i)]);
                    if (d < bestD) {
                        bestD = d;
                        index = i;
                    }
                }
            }
            const int bit = x * bpp;
            // Packs pixels from the high bits downward. For example, with bpp 4 and x = 3, bit is
            // 12 and shift is 0, so the pixel lands in the low nibble of byte 1. This holds when
            // bpp divides 8.
            const int shift = 8 - bpp - bit % 8;
            xorBits[static_cast<std::size_t>(row * xorStride + bit / 8)] |=
                static_cast<std::uint8_t>(index << shift);
        }
    }

    // The size of the bitmap stored for the single directory entry: the 40-byte header, 4 bytes
    // per palette entry, then both bit planes.
    const std::uint32_t imageBytes =
        static_cast<std::uint32_t>(40 + 4 * colours + xorBits.size() + andBits.size());
    Bytes out;
    put16(out, 0);
    // Type 1 marks an icon and type 2 a cursor, followed by an image count of 1.
    put16(out, format.cursor ? 2 : 1);
    put16(out, 1);
    // Only the low byte is kept, so a width or height of 256 is written as 0, which the format
    // reads as 256.
    out.push_back(static_cast<std::uint8_t>(w));
    out.push_back(static_cast<std::uint8_t>(h));
    out.push_back(static_cast<std::uint8_t>(colours));
    out.push_back(0);
    if (format.cursor) {
        // In a cursor entry these two fields hold the hotspot instead of planes and bit depth.
        put16(out, format.hotspotX);
        put16(out, format.hotspotY);
    } else {
        put16(out, 1);
        put16(out, bpp);
    }
    put32(out, imageBytes);
    // The bitmap starts after the 6-byte directory header and the single 16-byte entry.
    put32(out, 6 + 16);

    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(2 * h));  // colour bits and mask together
    put16(out, 1);
    put16(out, bpp);
    // Compression 0 means uncompressed. Pixels-per-metre, colours used, and important colours
    // follow.
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(xorBits.size() + andBits.size()));
    put32(out, 0);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(colours));
    put32(out, 0);
    for (int i = 0; i < colours; ++i) {
        const QRgb c = format.palette[static_cast<std::size_t>(i)];
        out.push_back(static_cast<std::uint8_t>(qBlue(c)));
        out.push_back(static_cast<std::uint8_t>(qGreen(c)));
        out.push_back(static_cast<std::uint8_t>(qRed(c)));
        // Palette entries are four bytes each, blue, green, red, then a zero reserved byte.
        out.push_back(0);
    }
    // The colour bits come before the AND mask, matching the doubled height in the header.
    out.insert(out.end(), xorBits.begin(), xorBits.end());
    out.insert(out.end(), andBits.begin(), andBits.end());
    return saveBytes(out, path);
}

}  // namespace draw
