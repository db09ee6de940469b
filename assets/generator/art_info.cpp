// The Info window's artwork: the desktop icon in its two states, the arrow
// and hourglass pointers, the tool window with its toolbars, the maker's
// emblem and the final picture.
#include "art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <string_view>

namespace draw {

namespace {

// The bevel helpers below share this palette: raised and sunken pair kShadow with white, and the
// tool window reuses kFace as the background of its bars and panels.
const QColor kFace(192, 192, 192);     // classic desktop button face
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);
const QColor kHighlight(0, 0, 128);    // selection colour of the desktop
const QColor kLogoGreen(150, 255, 150);

// Text is sized in pixels, not points, so it keeps the same size in the picture's logical units at
// either pixel ratio. Turning hinting off stops glyph outlines from snapping to the device grid,
// so the 1x and 2x renderings keep the same proportions.
QFont uiFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Builds a pointer picture from rows of characters: 'X' black, '.' white,
// anything else left transparent.
QImage fromPattern(std::initializer_list<std::string_view> rows, int left, int top)
{
    // The buffer is a fixed 32 x 32 device pixels whatever the ratio, and it starts fully
    // transparent, so only the 'X' and '.' cells ever receive a colour.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    int y = top;
    // Each string is one row that starts at (left, y), so rows may be ragged. For example, the
    // arrow row "X.X X..X" at left 0 sets black at x 0, 2, 4 and 7 and white at x 1, 5 and 6,
    // while x 3 stays clear.
    for (std::string_view row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int x = left + static_cast<int>(i);
            if (row[i] == 'X')
                img.setPixel(x, y, qRgb(0, 0, 0));
            else if (row[i] == '.')
                img.setPixel(x, y, qRgb(255, 255, 255));
        }
        ++y;
    }
    // Pointer pictures are pixel art: at a higher ratio each pixel grows.
    if (pixelRatio() > 1) {
        // FastTransformation is nearest-neighbour scaling, so at ratio 2 each pattern pixel
        // becomes a sharp 2 x 2 block. Setting the device pixel ratio afterwards makes the image
        // report 32 logical pixels again.
        img = img.scaled(32 * pixelRatio(), 32 * pixelRatio(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        img.setDevicePixelRatio(pixelRatio());
    }
    return img;
}

// Light top and left edges with shadowed bottom and right edges make the rectangle look raised.
// The lines follow QRect's inclusive right and bottom, so they stay inside r.
void raised(QPainter& p, const QRect& r)
{
    p.fillRect(r, kFace);
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(kShadow);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// This is the mirror of raised: the shadow is on the top and left, so the rectangle reads as
// pressed in. It is used for the selected palette cell, the status boxes and the combo fields.
void sunken(QPainter& p, const QRect& r, QColor fill)
{
    p.fillRect(r, fill);
    p.setPen(kShadow);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// The left 20 pixels of the bar are kept clear of text so that a 16-pixel toolGlyph, which callers
// draw one pixel in from the bar's left, sits before the caption.
void titleBar(QPainter& p, const QRect& r, const QString& text)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0.0, QColor(0, 0, 128));
    g.setColorAt(1.0, QColor(16, 132, 208));
    p.fillRect(r, g);
    p.setFont(uiFont(11, true));
    p.setPen(Qt::white);
    p.drawText(r.adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
}

// The programming tool's own little icon: a form with a pencil on it.
void toolGlyph(QPainter& p, const QRectF& box)
{
    // The glyph is designed on a 32-unit square and scaled to fit box, so the 16 x 16 title-bar
    // copy halves every coordinate. save and restore return the caller's transform, pen and brush
    // afterwards.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 32.0, box.height() / 32.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(255, 255, 255));
    // The half-unit offset puts the 1-unit outline on pixel centres at 1:1 scale, so the form's
    // edge is drawn crisp.
    p.drawRect(QRectF(2.5, 4.5, 24, 21));
    p.fillRect(QRectF(3, 5, 23.5, 4), QColor(0, 0, 160));
    p.setPen(QPen(QColor(0, 128, 0), 1.5));
    p.drawLine(QPointF(6, 13), QPointF(16, 13));
    p.setPen(QPen(QColor(0, 0, 200), 1.5));
    p.drawLine(QPointF(8, 17), QPointF(20, 17));
    p.setPen(QPen(QColor(160, 0, 0), 1.5));
    p.drawLine(QPointF(8, 21), QPointF(14, 21));
    // Pencil.
    p.translate(21, 18);
    p.rotate(-45);
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(QColor(250, 200, 30));
    p.drawRect(QRectF(-3, -12, 6, 16));
    p.setBrush(QColor(240, 120, 140));
    p.drawRect(QRectF(-3, -15, 6, 3));
    QPainterPath tip;
    tip.moveTo(-3, 4);
    tip.lineTo(3, 4);
    tip.lineTo(0, 10);
    tip.closeSubpath();
    p.setBrush(QColor(236, 200, 150));
    p.drawPath(tip);
    p.restore();
}

// Draws a 10 x 10 white box with a curved arrow, with its top-left at `at`. shortcutIcon passes
// (0, 21), so the box ends at 31.5 and fits inside the 32 x 32 glyph layer's bottom-left corner.
void shortcutMark(QPainter& p, QPointF at)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(at.x() + 0.5, at.y() + 0.5, 10, 10));
    QPainterPath arrow;
    arrow.moveTo(at.x() + 3, at.y() + 9);
    arrow.quadTo(at.x() + 3, at.y() + 4, at.x() + 7.5, at.y() + 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.4));
    p.drawPath(arrow);
    QPainterPath head;
    head.moveTo(at.x() + 6, at.y() + 1.8);
    head.lineTo(at.x() + 9.2, at.y() + 4);
    head.lineTo(at.x() + 6, at.y() + 6.2);
    head.closeSubpath();
    p.setBrush(Qt::black);
    p.drawPath(head);
    p.restore();
}

// Tiny glyphs of the palette and the tool bar.
void glyph(QPainter& p, const QRect& cell, int kind)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The 4.5 inset leaves a margin and puts the edges of r on half pixels, so 1-pixel outlines
    // fall on pixel centres. A palette cell is 20 x 20 after toolWindow trims it, so r is 11 x 11;
    // for cell (14, 90) the centre c is (24, 100).
    const QRectF r = QRectF(cell).adjusted(4.5, 4.5, -4.5, -4.5);
    const QPointF c = r.center();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // kind is reduced modulo 20, so 19 and any unmatched value draw the data glyph in the default
    // branch.
    switch (kind % 20) {
    case 0: {  // pointer
        QPainterPath a;
        a.moveTo(r.left() + 3, r.top());
        a.lineTo(r.left() + 3, r.bottom() - 2);
        a.lineTo(r.left() + 6, r.bottom() - 5);
        a.lineTo(r.left() + 9, r.bottom());
        a.lineTo(r.left() + 10.5, r.bottom() - 1);
        a.lineTo(r.left() + 8, r.bottom() - 6);
        a.lineTo(r.left() + 12, r.bottom() - 6);
        a.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(a);
        break;
    }
    case 1:  // picture box
        p.setBrush(QColor(255, 255, 200));
        p.drawRect(r);
        p.setBrush(QColor(0, 140, 0));
        p.drawEllipse(QRectF(c.x() - 3, c.y() - 1, 7, 5));
        break;
    case 2:  // label
        p.setFont(uiFont(14, true));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("A"));
        break;
    case 3:  // text box
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.setFont(uiFont(8));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("ab|"));
        break;
    case 4:  // frame
        p.drawRect(r.adjusted(0, 3, 0, 0));
        p.setFont(uiFont(7));
        p.fillRect(QRectF(r.left() + 2, r.top(), 9, 6), kFace);
        p.drawText(QRectF(r.left() + 2, r.top() - 1, 9, 8), Qt::AlignCenter, QStringLiteral("xy"));
        break;
    case 5:  // button
        p.setBrush(kFace);
        p.drawRoundedRect(r.adjusted(0, 3, 0, -3), 1.5, 1.5);
        break;
    case 6:  // check box
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + 2, c.y() - 4, 8, 8));
        p.drawLine(QPointF(r.left() + 3.5, c.y()), QPointF(r.left() + 5.5, c.y() + 2.5));
        p.drawLine(QPointF(r.left() + 5.5, c.y() + 2.5), QPointF(r.left() + 9, c.y() - 3));
        break;
    case 7:  // option button
        p.setBrush(Qt::white);
        p.drawEllipse(c, 5, 5);
        p.setBrush(Qt::black);
        p.drawEllipse(c, 2, 2);
        break;
    case 8:  // combo box
    case 9:  // list box
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.setBrush(kFace);
        // The combo box gets a short 5-pixel button at the top right, while the list box gets a
        // scroll strip that runs the full height of r.
        p.drawRect(QRectF(r.right() - 5, r.top(), 5, kind % 20 == 8 ? 5 : r.height()));
        break;
    case 10:  // scroll bars
    case 11:
        p.setBrush(kFace);
        // Kind 10 is flattened to a horizontal bar and kind 11 is narrowed to a vertical one.
        if (kind % 20 == 10)
            p.drawRect(r.adjusted(0, 4, 0, -4));
        else
            p.drawRect(r.adjusted(4, 0, -4, 0));
        break;
    case 12:  // timer
        p.setBrush(Qt::white);
        p.drawEllipse(c, 6, 6);
        p.drawLine(c, c + QPointF(0, -4));
        p.drawLine(c, c + QPointF(3, 0));
        break;
    case 13:  // drives
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(r.adjusted(0, 4, 0, -3));
        p.fillRect(QRectF(r.right() - 4, c.y(), 2, 2), QColor(0, 200, 0));
        break;
    case 14:  // folders
        p.setBrush(QColor(250, 220, 90));
        p.drawRect(r.adjusted(0, 3, 0, -1));
        break;
    case 15:  // files
        p.setBrush(Qt::white);
        p.drawRect(r.adjusted(2, 0, -2, 0));
        break;
    case 16:  // shapes
        p.setBrush(QColor(200, 60, 60));
        p.drawRect(QRectF(r.left(), r.top(), 7, 7));
        p.setBrush(QColor(60, 60, 200));
        p.drawEllipse(QRectF(r.left() + 5, r.top() + 5, 8, 8));
        break;
    case 17:  // line
        p.drawLine(r.bottomLeft(), r.topRight());
        break;
    case 18:  // image
        p.setBrush(QColor(120, 190, 250));
        p.drawRect(r);
        p.setBrush(QColor(250, 240, 120));
        p.drawEllipse(QRectF(r.left() + 2, r.top() + 2, 4, 4));
        break;
    default:  // data
        p.setBrush(QColor(230, 230, 250));
        p.drawEllipse(QRectF(r.left() + 1, r.top(), r.width() - 2, 4));
        p.drawRect(QRectF(r.left() + 1, r.top() + 2, r.width() - 2, r.height() - 3));
        break;
    }
    p.restore();
}

void toolbarIcon(QPainter& p, const QRect& cell, int kind)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A 23 x 22 tool-bar cell leaves a 14 x 15 area for r. Kinds 0 to 14 have their own cases; any
    // other value, including the 16th button that toolWindow asks for, draws the palette swatches.
    const QRectF r = QRectF(cell).adjusted(4.5, 3.5, -4.5, -3.5);
    const QPointF c = r.center();
    p.setPen(QPen(Qt::black, 1));
    switch (kind) {
    case 0:  // new project
        p.setBrush(Qt::white);
        p.drawRect(r.adjusted(2, 0, -2, 0));
        p.fillRect(QRectF(r.left() + 4, r.top() + 3, 6, 2), QColor(0, 0, 160));
        break;
    case 1:  // add form
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 3), QColor(0, 0, 160));
        break;
    case 2:  // open
        p.setBrush(QColor(250, 220, 90));
        p.drawRect(r.adjusted(0, 3, -2, 0));
        break;
    case 3:  // save
        p.setBrush(QColor(40, 40, 160));
        p.drawRect(r);
        p.fillRect(QRectF(r.left() + 3, r.top() + 1, r.width() - 6, 5), Qt::white);
        break;
    case 4:  // cut
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(r.left() + 3, r.bottom() - 2), 2, 2);
        p.drawEllipse(QPointF(r.right() - 3, r.bottom() - 2), 2, 2);
        p.drawLine(QPointF(r.left() + 4, r.bottom() - 4), QPointF(r.right() - 2, r.top()));
        p.drawLine(QPointF(r.right() - 4, r.bottom() - 4), QPointF(r.left() + 2, r.top()));
        break;
    case 5:  // copy
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left(), r.top(), 8, 9));
        p.drawRect(QRectF(r.left() + 5, r.top() + 5, 8, 9));
        break;
    case 6:  // paste
        p.setBrush(QColor(200, 150, 90));
        p.drawRect(r.adjusted(0, 1, -3, 0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - 1, c.y() - 2, 7, 8));
        break;
    case 7:  // find
        p.setBrush(QColor(80, 80, 80));
        p.drawEllipse(QPointF(c.x() - 3, c.y() + 2), 3, 3);
        p.drawEllipse(QPointF(c.x() + 3, c.y() + 2), 3, 3);
        break;
    case 8:  // undo
    case 9: {  // redo
        QPainterPath a;
        // s mirrors every x offset about c, so redo is undo reflected left to right: the same
        // curve and arrow head pointing the other way.
        const double s = kind == 8 ? 1 : -1;
        a.moveTo(c.x() + 5 * s, c.y() + 4);
        a.quadTo(c.x() + 5 * s, c.y() - 3, c.x() - 2 * s, c.y() - 3);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 128), 1.6));
        p.drawPath(a);
        QPainterPath h;
        h.moveTo(c.x() - 5 * s, c.y() - 3);
        h.lineTo(c.x() - 1 * s, c.y() - 6.5);
        h.lineTo(c.x() - 1 * s, c.y() + 0.5);
        h.closeSubpath();
        p.setBrush(QColor(0, 0, 128));
        p.setPen(Qt::NoPen);
        p.drawPath(h);
        break;
    }
    case 10: {  // run
        QPainterPath t;
        t.moveTo(c.x() - 4, c.y() - 6);
        t.lineTo(c.x() + 5, c.y());
        t.lineTo(c.x() - 4, c.y() + 6);
        t.closeSubpath();
        p.setBrush(QColor(0, 160, 0));
        p.setPen(QPen(QColor(0, 90, 0), 1));
        p.drawPath(t);
        break;
    }
    case 11:  // pause
        p.fillRect(QRectF(c.x() - 4, c.y() - 5, 3, 10), QColor(0, 0, 128));
        p.fillRect(QRectF(c.x() + 1, c.y() - 5, 3, 10), QColor(0, 0, 128));
        break;
    case 12:  // stop
        p.fillRect(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9), QColor(0, 0, 128));
        break;
    case 13:  // project window
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.fillRect(QRectF(r.left() + 2, r.top() + 3, 4, 2), QColor(200, 160, 0));
        p.fillRect(QRectF(r.left() + 4, r.top() + 7, 4, 2), QColor(0, 128, 0));
        p.fillRect(QRectF(r.left() + 4, r.top() + 11, 4, 2), QColor(0, 0, 160));
        break;
    case 14:  // properties
        p.setBrush(Qt::white);
        p.drawRect(r);
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(r.left() + 2, r.top() + 3 + 3 * i), QPointF(r.right() - 2, r.top() + 3 + 3 * i));
        break;
    default:  // palette
        // The four 5 x 5 swatches form a 2 x 2 grid on a 6-pixel pitch: i % 2 picks the column and
        // i / 2 picks the row.
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRectF(r.left() + 1 + 6 * (i % 2), r.top() + 1 + 6 * (i / 2), 5, 5),
                       std::array<QColor, 4>{QColor(220, 40, 40), QColor(40, 160, 40), QColor(40, 40, 220),
                                             QColor(230, 200, 30)}[static_cast<std::size_t>(i)]);
        break;
    }
    p.restore();
}

// The maker's emblem: a ring round a brain-like "M", drawn to any size.
void paintEmblem(QPainter& p, const QRectF& box, const QColor& colour)
{
    // This uses the same 32-unit design square as toolGlyph. The ring has radius 14 with a 2-unit
    // pen, so its outer edge spans 1 to 31 and just fills the box.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 32.0, box.height() / 32.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2.0));
    p.drawEllipse(QPointF(16, 16), 14, 14);
    // The M is two arches rising from a baseline at y 23, joined by a V that dips to (16, 17).
    // Round caps and joins soften the ends, and a dot is added below the V.
    QPainterPath m;
    m.moveTo(8, 23);
    m.lineTo(8, 12);
    m.cubicTo(8, 7, 14, 7, 14, 12);
    m.lineTo(16, 17);
    m.lineTo(18, 12);
    m.cubicTo(18, 7, 24, 7, 24, 12);
    m.lineTo(24, 23);
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(m);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(16, 23), 1.8, 1.8);
    p.restore();
}

}  // namespace

QImage emblem()
{
    // The emblem is painted on black and then converted to RGB32, which drops alpha, so the
    // picture comes out opaque.
    QImage img = canvas(32, 32, Qt::black);
    QPainter p(&img);
    paintEmblem(p, QRectF(0, 0, 32, 32), QColor(60, 230, 90));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage arrowPointer()
{
    // With left and top both 0, the arrow's tip is pixel (0, 0) of the picture. The widest row is
    // 11 cells, and there are 19 rows.
    return fromPattern({"X",
                        "XX",
                        "X.X",
                        "X..X",
                        "X...X",
                        "X....X",
                        "X.....X",
                        "X......X",
                        "X.......X",
                        "X........X",
                        "X.....XXXXX",
                        "X..X..X",
                        "X.X X..X",
                        "XX  X..X",
                        "X    X..X",
                        "     X..X",
                        "      X..X",
                        "      X..X",
                        "       XX"},
                       0, 0);
}

QImage hourglassPointer()
{
    // 15 x 22, placed so its middle is the picture's middle, (16, 16).
    return fromPattern({"XXXXXXXXXXXXXXX",
                        "X.............X",
                        "XXXXXXXXXXXXXXX",
                        " X...........X",
                        " X.XXXXXXXXX.X",
                        " X..XXXXXXX..X",
                        " X...XXXXX...X",
                        "  X...XXX...X",
                        "   X...X...X",
                        "    X.....X",
                        "     X.X.X",
                        "     X...X",
                        "    X..X..X",
                        "   X...X...X",
                        "  X....X....X",
                        " X....XXX....X",
                        " X..XXXXXXX..X",
                        " X.XXXXXXXXX.X",
                        " X...........X",
                        "XXXXXXXXXXXXXXX",
                        "X.............X",
                        "XXXXXXXXXXXXXXX"},
                       9, 5);
}

QImage shortcutIcon(bool selected)
{
    // The 83 x 57 picture is opaque white. The glyph is first built on its own transparent 32 x 32
    // layer so that the selection tint can be limited to it.
    QImage img = canvas(83, 57, Qt::white);
    QImage glyphLayer = canvas(32, 32, Qt::transparent);
    {
        QPainter g(&glyphLayer);
        toolGlyph(g, QRectF(0, 0, 32, 32));
        shortcutMark(g, QPointF(0, 21));
    }
    if (selected) {
        // The desktop tints a selected icon with its selection colour.
        QPainter g(&glyphLayer);
        // SourceAtop keeps the layer's existing alpha, so the half-transparent navy blends only
        // over pixels the glyph already covers, and the transparent surround stays untinted.
        g.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        g.fillRect(glyphLayer.rect(), QColor(0, 0, 128, 128));
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The layer is drawn at x 25, so its middle falls at 41, close to the caption's centre line at
    // 41.5.
    p.drawImage(25, 2, glyphLayer);

    const QString caption = QStringLiteral("Tvůrce 4.0");
    const QFont f = uiFont(11);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(caption);
    // The box is the caption's advance plus 2 pixels of padding on each side, centred on x 41.5.
    // For example, an advance of 60 gives a box from 9.5 to 73.5.
    const QRectF box(41.5 - w / 2 - 2, 38, w + 4, 15);
    if (selected) {
        p.fillRect(box, kHighlight);
        p.setPen(Qt::white);
    } else {
        p.setPen(Qt::black);
    }
    p.drawText(box, Qt::AlignCenter, caption);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage toolWindow()
{
    QImage img = canvas(500, 300, kFace);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Frame of the main window; its right and bottom lie beyond the picture.
    p.setPen(kFace);
    // Only the top and left frame lines are drawn: kFace on the outer row and column, then white
    // one pixel in.
    p.drawLine(0, 0, 499, 0);
    p.drawLine(0, 0, 0, 299);
    p.setPen(Qt::white);
    p.drawLine(1, 1, 499, 1);
    p.drawLine(1, 1, 1, 299);

    // The bar starts at x 3 and is 497 wide, so it runs to the picture's right edge. The glyph
    // drawn next at x 4 fills the 20 pixels that titleBar keeps free of text.
    titleBar(p, QRect(3, 3, 497, 18), QStringLiteral("Projekt1 - Tvůrce 4.0 [návrh]"));
    toolGlyph(p, QRectF(4, 4, 16, 16));

    p.setFont(uiFont(11));
    p.setPen(Qt::black);
    // Menu titles are laid out left to right on baseline 36. Each one advances x by its width,
    // truncated to whole pixels, plus a 9-pixel gap.
    int x = 8;
    for (const char* item : {"Soubor", "Úpravy", "Zobrazit", "Projekt", "Formát", "Ladění", "Spustit", "Nástroje",
                             "Okno", "Nápověda"}) {
        const QString text = QString::fromUtf8(item);
        p.drawText(QPoint(x, 36), text);
        x += static_cast<int>(QFontMetricsF(p.font()).horizontalAdvance(text)) + 9;
    }
    // A shadow line with a white line under it draws an etched groove; the same pair closes the
    // tool bar at y 68 and 69.
    p.setPen(kShadow);
    p.drawLine(2, 41, 499, 41);
    p.setPen(Qt::white);
    p.drawLine(2, 42, 499, 42);

    // Tool bar.
    p.setPen(Qt::white);
    // The white and shadow uprights two pixels apart form the tool bar's grip.
    p.drawLine(5, 45, 5, 65);
    p.setPen(kShadow);
    p.drawLine(7, 45, 7, 65);
    // There are 16 buttons, each 23 pixels wide, starting at x 11. An etched separator adds 6
    // pixels before buttons 2, 4, 8, 10 and 13. That leaves bx at 11 + 368 + 30 = 409, so the
    // position box spans 415 to 454 and the size box spans 459 to 496.
    int bx = 11;
    for (int i = 0; i < 16; ++i) {
        if (i == 2 || i == 4 || i == 8 || i == 10 || i == 13) {
            p.setPen(kShadow);
            p.drawLine(bx + 1, 46, bx + 1, 64);
            p.setPen(Qt::white);
            p.drawLine(bx + 2, 46, bx + 2, 64);
            bx += 6;
        }
        toolbarIcon(p, QRect(bx, 44, 23, 22), i);
        bx += 23;
    }
    sunken(p, QRect(bx + 6, 47, 40, 16), kFace);
    sunken(p, QRect(bx + 50, 47, 499 - bx - 52, 16), kFace);
    p.setPen(Qt::black);
    p.setFont(uiFont(10));
    p.drawText(QRect(bx + 6, 47, 40, 16), Qt::AlignCenter, QStringLiteral("0, 0"));
    p.drawText(QRect(bx + 50, 47, 499 - bx - 52, 16), Qt::AlignCenter, QStringLiteral("4800 x 3600"));
    p.setPen(kShadow);
    p.drawLine(2, 68, 499, 68);
    p.setPen(Qt::white);
    p.drawLine(2, 69, 499, 69);

    // Workspace behind the child windows.
    p.fillRect(QRect(2, 70, 498, 230), kShadow);

    // Tool palette.
    raised(p, QRect(3, 71, 70, 229));
    p.fillRect(QRect(6, 74, 64, 12), QColor(128, 128, 128));
    p.setPen(Qt::white);
    p.setFont(uiFont(10, true));
    p.drawText(QRect(9, 74, 60, 12), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Obecné"));
    for (int i = 0; i < 20; ++i) {
        const QRect cell(12 + 25 * (i % 2), 90 + 21 * (i / 2), 24, 20);
        if (i == 0)
            sunken(p, cell, QColor(224, 224, 224));
        glyph(p, cell.adjusted(2, 0, -2, 0), i);
    }

    // Code window, maximised into the rest of the workspace.
    const int left = 79;
    const int top = 72;
    p.fillRect(QRect(left, top, 500 - left, 300 - top), kFace);
    p.setPen(Qt::white);
    p.drawLine(left, top, 499, top);
    p.drawLine(left, top, left, 299);
    titleBar(p, QRect(left + 3, top + 3, 500 - left - 3, 17), QStringLiteral("Projekt1 - Modul1 (kód)"));
    toolGlyph(p, QRectF(left + 4, top + 4, 15, 15));
    // A combo is a white sunken field whose text stops 18 pixels short of the right edge. That
    // space holds a raised 15-pixel button with a small black triangle centred in it.
    const auto combo = [&p](const QRect& r, const QString& text) {
        sunken(p, r, Qt::white);
        p.setPen(Qt::black);
        p.setFont(uiFont(11));
        p.drawText(r.adjusted(4, 0, -18, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        const QRect button(r.right() - 16, r.top() + 2, 15, r.height() - 3);
        raised(p, button);
        QPolygon arrow;
        arrow << QPoint(button.center().x() - 3, button.center().y() - 1)
              << QPoint(button.center().x() + 3, button.center().y() - 1)
              << QPoint(button.center().x(), button.center().y() + 2);
        p.setBrush(Qt::black);
        p.setPen(Qt::black);
        p.drawPolygon(arrow);
    };
    combo(QRect(left + 6, 101, 200, 21), QStringLiteral("(Obecné)"));
    // The second combo starts at left + 212 and is 500 - left - 212 wide, so it reaches the
    // picture's right edge.
    combo(QRect(left + 212, 101, 500 - left - 212, 21), QStringLiteral("(Deklarace)"));

    // Editing area: the margin bar, the sunken edge, then white to the edges.
    p.setPen(kShadow);
    // Shadow and dark-shadow lines at y 134 and 135 make the sunken edge. The grey margin bar then
    // fills x 83 to 96, a divider line sits at x 97, and white runs from x 98 to the edges.
    p.drawLine(left + 2, 134, 499, 134);
    p.drawLine(left + 2, 134, left + 2, 299);
    p.setPen(kDarkShadow);
    p.drawLine(left + 3, 135, 499, 135);
    p.drawLine(left + 3, 135, left + 3, 299);
    p.fillRect(QRect(left + 4, 136, 14, 164), QColor(212, 208, 200));
    p.setPen(QColor(160, 160, 160));
    p.drawLine(97, 136, 97, 299);
    // Row 136 is filled grey across the whole width, so the white text area starts on row 137 and
    // ends at y 299.
    p.fillRect(QRect(left + 4, 136, 500 - left - 4, 1), QColor(212, 208, 200));
    p.fillRect(QRect(98, 137, 402, 163), Qt::white);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage finalPicture()
{
    QImage img = canvas(235, 98, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The glow shares its centre, (44, 49), with the emblem drawn next, whose box runs from 8 to
    // 80 across and from 13 to 85 down. Its radius of 46 fades to black just outside the ring.
    QRadialGradient glow(QPointF(44, 49), 46);
    glow.setColorAt(0.0, QColor(30, 90, 40));
    glow.setColorAt(1.0, QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(44, 49), 46, 46);
    // Scaling the 32-unit design to 72 pixels multiplies every stroke by 2.25, so the ring's pen
    // becomes 4.5 pixels wide.
    paintEmblem(p, QRectF(8, 13, 72, 72), kLogoGreen);

    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(27);
    name.setBold(true);
    // AbsoluteSpacing adds 2 extra pixels after every letter of the name.
    name.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(name);
    p.setPen(kLogoGreen);
    p.drawText(QRectF(90, 8, 145, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MOZKOL"));
    p.setPen(QPen(QColor(90, 190, 100), 1));
    // The rule sits at y 42.5 so its 1-pixel line falls on a pixel row. It spans 91 to 226, under
    // the name.
    p.drawLine(QPointF(91, 42.5), QPointF(226, 42.5));

    p.setFont(uiFont(11));
    p.setPen(kLogoGreen);
    // Three 14-pixel text rows are stacked 15 pixels apart below the rule. The first uses the logo
    // green and the other two a paler green.
    p.drawText(QRectF(91, 46, 144, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("dílna her a programů"));
    p.setPen(QColor(190, 255, 190));
    p.drawText(QRectF(91, 61, 144, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("mozkol@example.org"));
    p.drawText(QRectF(91, 76, 144, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("www.example.org/mozkol"));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace draw
