// The main window's artwork: the board drawn from the game's coordinate
// tables, the die faces, the pieces, the intro, the podium and the program
// icon.
#include "art.h"

#include "geometry.h"
#include "window_layout.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <initializer_list>
#include <utility>
#include <array>
#include <cmath>

namespace draw {

using namespace panoly;

namespace {

// This is the pixel ratio read by canvas, fromPattern and the ratio == 1 checks that choose
// between hard-edged and soft-edged output. It starts at 1, and every picture made after a
// setPixelRatio call uses the new value.
int ratio = 1;

}  // namespace

void setPixelRatio(int r) { ratio = r; }
int pixelRatio() { return ratio; }

QImage canvas(int w, int h, QColor fill)
{
    // The buffer is w x h scaled by the ratio in device pixels; for example, canvas(25, 44) at
    // ratio 2 is 50 x 88. Setting the device pixel ratio makes a QPainter on it work in logical
    // units.
    QImage img(w * ratio, h * ratio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(fill);
    return img;
}

namespace {

// A backdrop: `area` filled with a radial gradient of these stops.
void fillRadial(QPainter& p, const QRect& area, QPointF centre, qreal radius,
                std::initializer_list<std::pair<qreal, QColor>> stops)
{
    QRadialGradient g(centre, radius);
    // Each pair is a (position from 0 to 1, colour) stop. The whole area is filled, and with
    // QGradient's default pad spread, pixels beyond the radius take the last stop's colour.
    for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
    p.fillRect(area, g);
}

// Ring squares have radius 19, home squares one less, and yard slots 13.
constexpr double kSquareRadius = 19.0;
constexpr double kSlotRadius = 13.0;

// Where a piece whose picture's top-left is `pt` stands: ring and home
// squares are centred a little below the middle of the picture, so the pawn
// sits on the disc; yard slots sit lower still, under the pawn's foot, because
// the yard's rows overlap.
QPointF squareCentre(Point pt) { return {pt.x + 12.5, pt.y + 26.0}; }
// The 12.5 offset is half the 25-pixel picture width. For a piece whose picture's top-left is
// (100, 200), the ring square is centred at (112.5, 226) and the yard slot at (112.5, 235).
QPointF slotCentre(Point pt) { return {pt.x + 12.5, pt.y + 35.0}; }

void antialiased(QPainter& p)
{
    // Every painter in this file sets these three hints before drawing.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // This is a per-channel linear blend in floating point: t = 0 gives a and t = 1 gives b, and
    // the result is always opaque. For example, player 1's yellow mixed 0.62 toward (246, 234,
    // 204) gives about (246, 220, 138), the tint used for that home lane.
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                            static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                            static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
}

// GIF keeps one transparent colour only: a pixel is either in or out, and the
// half-covered rim takes the colour it would have over a light surface.
QImage hardenAlpha(const QImage& src, QColor under)
{
    // Converting to non-premultiplied ARGB32 makes qRed, qGreen and qBlue return straight colour
    // values that can be blended directly with `under`.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(line[x]);
            // Pixels less than about 43 % covered (alpha below 110) become fully clear. Partly
            // covered pixels become opaque, blended over `under`, and fully opaque pixels are left
            // alone. For example, alpha 200 with red 100 over an underlay red of 246 gives 100 x
            // 0.784 + 246 x 0.216, which is about 131.
            if (a < 110) {
                line[x] = qRgba(0, 0, 0, 0);
            } else if (a < 255) {
                const double t = a / 255.0;
                line[x] = qRgb(static_cast<int>(qRed(line[x]) * t + under.red() * (1 - t)),
                               static_cast<int>(qGreen(line[x]) * t + under.green() * (1 - t)),
                               static_cast<int>(qBlue(line[x]) * t + under.blue() * (1 - t)));
            }
        }
    }
    return img;
}

void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int alpha)
{
    // The offset shape is drawn three times, with pens 4.5, 3 and 1.5 wide, each at a third of
    // alpha. Where the passes overlap they build a dark core, and the widest pen alone adds a
    // faint fringe reaching 2.25 pixels past the shape. Each caller sets its own pen and brush
    // again afterwards.
    for (int i = 3; i >= 1; --i) {
        QPainterPath s = shape.translated(offset);
        p.setPen(QPen(QColor(0, 0, 0, alpha / 3), 1.5 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0, 0, 0, alpha / 3));
        p.drawPath(s);
    }
}

QPainterPath circle(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

void paintDisc(QPainter& p, QPointF c, double r, const QColor& inner, const QColor& outer,
               const QColor& rim, double rimWidth)
{
    softShadow(p, circle(c, r), {1.2, 1.8}, 90);
    // The gradient's centre is moved up and to the left by 0.3r and 0.35r, so the disc is lightest
    // at its top-left. The radius of 1.3r keeps the far edge from reaching the outer colour too
    // soon.
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.35), r * 1.3);
    g.setColorAt(0.0, inner);
    g.setColorAt(1.0, outer);
    p.setBrush(g);
    p.setPen(QPen(rim, rimWidth));
    // The ellipse is shrunk by half the rim width so that the stroke's outer edge lands exactly on
    // r. For example, r 19 with a rim of 3 strokes radius 17.5, so the rim covers 16 to 19.
    p.drawEllipse(c, r - rimWidth / 2, r - rimWidth / 2);
}

// A small arrow inside a start square, pointing the way the pieces run.
void paintArrow(QPainter& p, QPointF c, double angleDeg, const QColor& colour)
{
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    QPainterPath a;
    // At angle 0 the arrow points along +x, with its tip at (7, 0). Because y points down, 90
    // degrees points down, 180 points left and 270 points up.
    a.moveTo(7, 0);
    a.lineTo(-3, -7);
    a.lineTo(-3, -3);
    a.lineTo(-7, -3);
    a.lineTo(-7, 3);
    a.lineTo(-3, 3);
    a.lineTo(-3, 7);
    a.closeSubpath();
    p.setPen(QPen(colour.darker(160), 1.0));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(a);
    p.restore();
}

QFont font(const char* family, double points, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Hinting is turned off and antialiasing preferred so text outlines keep their shape when
    // turned into paths or scaled by the pixel ratio.
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}  // namespace

QColor playerColour(int player)
{
    // Under simulated protanopia, deuteranopia and tritanopia every two of
    // these pawns still differ by more than 30 ΔE76 a pixel on average (the
    // piece colour test measures it); the lightness steps carry most of that.
    static const std::array<QColor, 4> colours{QColor(247, 198, 30), QColor(45, 179, 134),
                                                QColor(172, 0, 0), QColor(38, 58, 153)};
    // Players are numbered from 1, so player k takes entry k - 1.
    return colours[static_cast<std::size_t>(player - 1)];
}

PawnMark playerMark(int player)
{
    // None is not among the four marks, so only pawns painted without a mark argument, such as the
    // one in the program icon, have a bare head.
    static const std::array<PawnMark, 4> marks{PawnMark::Dot, PawnMark::Triangle, PawnMark::Square,
                                               PawnMark::Cross};
    return marks[static_cast<std::size_t>(player - 1)];
}

namespace {

// The mark's outline in the pawn's 25 x 44 units, centred on the head. Its
// level and upright edges lie on whole units, so the 1x picture draws them
// crisp.
QPainterPath markPath(PawnMark mark)
{
    QPainterPath path;
    // With winding fill, the cross's two overlapping bars fill as one shape; an odd-even rule
    // would leave their shared middle empty.
    path.setFillRule(Qt::WindingFill);
    switch (mark) {
    case PawnMark::None:
        break;
    case PawnMark::Dot:
        path.addEllipse(QPointF(12.5, 8.5), 3.6, 3.6);
        break;
    case PawnMark::Triangle:
        path.moveTo(12.5, 4.5);
        path.lineTo(16.8, 12.0);
        path.lineTo(8.2, 12.0);
        path.closeSubpath();
        break;
    case PawnMark::Square:
        path.addRect(QRectF(9.0, 5.0, 7.0, 7.0));
        break;
    case PawnMark::Cross:
        path.addRect(QRectF(11.0, 5.0, 3.0, 7.0));
        path.addRect(QRectF(9.0, 7.0, 7.0, 3.0));
        // simplified merges the two bars into a single outline, so the offset lip copy in
        // paintMark has no seams where they overlap.
        path = path.simplified();
        break;
    }
    return path;
}

// The mark is inlaid in the head: dark on a light pawn, ivory on a dark one,
// with a thin lip on the side away from the light.
void paintMark(QPainter& p, PawnMark mark, const QColor& base)
{
    const QPainterPath path = markPath(mark);
    if (path.isEmpty())
        return;
    p.setPen(Qt::NoPen);
    // qGray decides between the two styles. Yellow (247, 198, 30) scores 188 and green (45, 179,
    // 134) scores 125, so both get a dark inlay with a white lip. Red scores 59 and blue 65, so
    // both get an ivory inlay with a darkened lip.
    if (qGray(base.rgb()) > 100) {
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawPath(path.translated(0.5, 0.6));
        p.setBrush(base.darker(330));
    } else {
        QColor lip = base.darker(320);
        lip.setAlpha(170);
        p.setBrush(lip);
        p.drawPath(path.translated(0.6, 0.7));
        p.setBrush(QColor(255, 251, 238));
    }
    p.drawPath(path);
}

}  // namespace

void paintPawn(QPainter& p, const QRectF& box, const QColor& base, PawnMark mark)
{
    p.save();
    p.translate(box.topLeft());
    // Scaling makes the 25 x 44 design units fill box. The intro's 34 x 60 boxes scale by about
    // 1.36, and the outline pen scales with them.
    p.scale(box.width() / 25.0, box.height() / 44.0);
    const QColor light = base.lighter(165);
    const QColor dark = base.darker(175);
    const QPen outline(base.darker(260), 1.0);

    // The same horizontal gradient shades the foot, body and collar: base, a highlight at 30 %,
    // base again, then dark at the right edge. This makes them read as a body lit from the left.
    QLinearGradient side(1, 0, 24, 0);
    side.setColorAt(0.0, base);
    side.setColorAt(0.3, light);
    side.setColorAt(0.6, base);
    side.setColorAt(1.0, dark);

    p.setPen(outline);
    p.setBrush(side);
    // The parts are drawn from the ground up. Each later part overlaps the one before: the collar
    // (y 15.5 to 20.5) covers the body's open top at y 18.5, and the head sits on the collar.
    p.drawEllipse(QRectF(1.0, 34.5, 23.0, 8.5));  // foot

    QPainterPath body;
    body.moveTo(9.0, 18.5);
    body.cubicTo(9.5, 26.0, 5.0, 31.0, 3.5, 38.0);
    body.quadTo(12.5, 41.5, 21.5, 38.0);
    body.cubicTo(20.0, 31.0, 15.5, 26.0, 16.0, 18.5);
    body.closeSubpath();
    p.drawPath(body);

    p.drawEllipse(QRectF(5.5, 15.5, 14.0, 5.0));  // collar

    // A marked head takes its light further up and left, clear of the mark.
    QRadialGradient head(mark == PawnMark::None ? QPointF(10.0, 6.5) : QPointF(8.5, 4.5), 9.5);
    head.setColorAt(0.0, QColor(255, 255, 255));
    head.setColorAt(0.25, light);
    head.setColorAt(0.7, base);
    head.setColorAt(1.0, dark);
    p.setBrush(head);
    p.drawEllipse(QRectF(5.0, 1.0, 15.0, 15.0));
    paintMark(p, mark, base);
    p.restore();
}

void paintDie(QPainter& p, const QRectF& box, int face)
{
    // Pip positions and all other sizes are taken from the box width on both axes, so box is
    // expected to be square. Every caller here passes a square box.
    const double w = box.width();
    const double radius = w * 0.19;
    QRadialGradient body(box.topLeft() + QPointF(w * 0.32, w * 0.28), w * 0.95);
    body.setColorAt(0.0, QColor(255, 104, 92));
    body.setColorAt(0.45, QColor(222, 30, 30));
    body.setColorAt(1.0, QColor(128, 0, 8));
    // The outline is at least 1 pixel wide and grows with w / 45; a 49-pixel die gets about 1.09.
    // Corners are rounded by 0.19 w.
    p.setPen(QPen(QColor(110, 0, 6), std::max(1.0, w / 45.0)));
    p.setBrush(body);
    const QRectF outer = box.adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(outer, radius, radius);

    // A soft sheen along the top-left edges.
    QLinearGradient sheen(box.topLeft(), box.bottomRight());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 90));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    const double inset = w * 0.07;
    p.drawRoundedRect(outer.adjusted(inset, inset, -inset, -inset), radius * 0.8, radius * 0.8);

    // The rows are indexed by face, from 0 (blank) to 6, so face must lie in that range. Each row
    // is a 3 x 3 grid in reading order; face 6, for example, lights cells 0, 2, 3, 5, 6 and 8,
    // which are both side columns.
    static constexpr std::array<std::array<int, 9>, 7> layout{{
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 1, 0, 0},
        {0, 0, 1, 0, 1, 0, 1, 0, 0},
        {1, 0, 1, 0, 0, 0, 1, 0, 1},
        {1, 0, 1, 0, 1, 0, 1, 0, 1},
        {1, 0, 1, 1, 0, 1, 1, 0, 1},
    }};
    const double pip = w * 0.095;
    for (int i = 0; i < 9; ++i) {
        if (!layout[static_cast<std::size_t>(face)][static_cast<std::size_t>(i)])
            continue;
        // Grid centres sit at 0.26, 0.50 and 0.74 of w. A 49-pixel die puts them at about 12.7,
        // 24.5 and 36.3 from the box's corner, with a pip radius of about 4.7.
        const QPointF c = box.topLeft() + QPointF(w * (0.26 + 0.24 * (i % 3)), w * (0.26 + 0.24 * (i / 3)));
        // Each pip first gets a translucent dark-red copy shifted down and to the right, then a
        // white-to-grey face lit from the top-left, which together look like a shallow drilled
        // hole.
        p.setBrush(QColor(110, 0, 0, 150));
        p.drawEllipse(c + QPointF(w * 0.012, w * 0.02), pip, pip);
        QRadialGradient g(c - QPointF(pip * 0.3, pip * 0.3), pip * 1.4);
        g.setColorAt(0.0, QColor(255, 255, 255));
        g.setColorAt(1.0, QColor(222, 222, 226));
        p.setBrush(g);
        p.drawEllipse(c, pip, pip);
    }
}

QImage board()
{
    QImage img = canvas(kBoardSize, kBoardSize, QColor(60, 40, 28));
    QPainter p(&img);
    antialiased(p);

    // Walnut field, darker towards the corners where the names are written,
    // so yellow, green, red and teal text all stand out.
    fillRadial(p, img.rect(), {282.5, 282.5}, 420,
               {{0.0, QColor(104, 70, 46)}, {0.5, QColor(66, 44, 30)}, {1.0, QColor(38, 25, 18)}});
    p.setPen(QPen(QColor(196, 160, 92), 2.0));
    p.setBrush(Qt::NoBrush);
    // The frame is a gold rounded rectangle 6 pixels in from the edge, with a fainter one inside
    // it.
    p.drawRoundedRect(QRectF(6, 6, 553, 553), 14, 14);
    p.setPen(QPen(QColor(196, 160, 92, 110), 1.0));
    p.drawRoundedRect(QRectF(10.5, 10.5, 544, 544), 11, 11);

    // The cross the ring runs along.
    const double lo = squareCentre(kTrasa[5]).x() - 27;    // left edge of the upright arm
    const double hi = squareCentre(kTrasa[11]).x() + 27;   // right edge
    const double top = squareCentre(kTrasa[9]).y() - 27;
    const double bottom = squareCentre(kTrasa[31]).y() + 27;
    const double left = squareCentre(kTrasa[1]).x() - 27;
    const double right = squareCentre(kTrasa[19]).x() + 27;
    const double armTop = squareCentre(kTrasa[1]).y() - 27;
    const double armBottom = squareCentre(kTrasa[39]).y() + 27;
    QPainterPath cross;
    cross.setFillRule(Qt::WindingFill);
    cross.addRoundedRect(QRectF(lo, top, hi - lo, bottom - top), 20, 20);
    cross.addRoundedRect(QRectF(left, armTop, right - left, armBottom - armTop), 20, 20);
    // After winding fill and simplified, the two rounded rectangles become one outline, so
    // stroking it draws no seam where the arms cross.
    cross = cross.simplified();
    softShadow(p, cross, {3, 4}, 150);
    QLinearGradient parchment(0, 0, kBoardSize, kBoardSize);
    parchment.setColorAt(0.0, QColor(246, 234, 204));
    parchment.setColorAt(1.0, QColor(232, 214, 176));
    p.setBrush(parchment);
    p.setPen(QPen(QColor(170, 128, 70), 2.0));
    p.drawPath(cross);

    // Home lanes: a tinted strip from each arm's end to the centre.
    for (int player = 1; player <= kPlayers; ++player) {
        // Player k's home entries are 4k - 3 to 4k. The strip spans the first to the last entry.
        // normalized handles lanes that run left or upward, and the 17-pixel pad gives ends that
        // round just inside the 18-pixel home discs.
        const QPointF outer = squareCentre(kDomecek[static_cast<std::size_t>(4 * player - 3)]);
        const QPointF inner = squareCentre(kDomecek[static_cast<std::size_t>(4 * player)]);
        const QRectF lane = QRectF(outer, inner).normalized().adjusted(-17, -17, 17, 17);
        p.setPen(Qt::NoPen);
        p.setBrush(mix(playerColour(player), QColor(246, 234, 204), 0.62));
        p.drawRoundedRect(lane, 17, 17);
    }

    // Centre plate for the die.
    const QRectF plate(kDiePosition.x - 4.5, kDiePosition.y - 4.5, kDieSize + 9, kDieSize + 9);
    QPainterPath platePath;
    platePath.addRoundedRect(plate, 12, 12);
    softShadow(p, platePath, {1.5, 2}, 120);
    QLinearGradient plateFill(plate.topLeft(), plate.bottomRight());
    plateFill.setColorAt(0.0, QColor(255, 255, 255));
    plateFill.setColorAt(1.0, QColor(236, 232, 222));
    p.setBrush(plateFill);
    p.setPen(QPen(QColor(190, 150, 70), 2.0));
    p.drawPath(platePath);

    // Ring squares, their rims coloured by the quarter each player starts in.
    for (int square = 1; square <= kRingSquares; ++square) {
        // Ring squares are grouped in tens by owner: 1 to 10 belong to player 1, 11 to 20 to
        // player 2, and so on; square 23, for example, gives (22 / 10) + 1 = 3.
        const int owner = (square - 1) / 10 + 1;
        const QPointF c = squareCentre(kTrasa[static_cast<std::size_t>(square)]);
        const QColor colour = playerColour(owner);
        if (square == startSquare(owner)) {
            paintDisc(p, c, kSquareRadius, colour.lighter(135), colour.darker(115), colour.darker(170), 2.5);
            // Entry 0 pads the table so owners 1 to 4 index it directly, giving headings of right,
            // down, left and up.
            static constexpr std::array<double, 5> heading{0, 0, 90, 180, 270};
            paintArrow(p, c, heading[static_cast<std::size_t>(owner)], colour);
        } else {
            // Ordinary squares are near-white, with a rim in the quarter owner's colour pulled 25
            // % toward brown.
            paintDisc(p, c, kSquareRadius, QColor(255, 255, 253), QColor(243, 240, 232),
                      mix(colour, QColor(90, 70, 50), 0.25), 3.0);
        }
    }

    // Home squares, numbered from the arm's end inwards.
    p.setFont(font("Liberation Sans", 8.5, true));
    // There is one home square per piece number. ownerOf gives its player, and each disc gets a
    // translucent white inner ring of radius 11.
    for (int entry = 1; entry <= kPieces; ++entry) {
        const int owner = ownerOf(entry);
        const QColor colour = playerColour(owner);
        const QPointF c = squareCentre(kDomecek[static_cast<std::size_t>(entry)]);
        paintDisc(p, c, kSquareRadius - 1, colour.lighter(120), colour.darker(110), colour.darker(165), 2.5);
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 11.0, 11.0);
    }

    // Yards: a plate in the corner with one round slot per piece.
    for (int player = 1; player <= kPlayers; ++player) {
        const QColor colour = playerColour(player);
        // area starts as a null rectangle, and uniting it with a null rectangle returns the other
        // one. So the first slot's square seeds the bounding box and each later slot widens it.
        // The padding of 13 and 12 then leaves a margin around the slots.
        QRectF area;
        for (int piece = firstPiece(player); piece <= lastPiece(player); ++piece) {
            const QPointF c = slotCentre(kZaklad[static_cast<std::size_t>(piece)]);
            area |= QRectF(c - QPointF(kSlotRadius, kSlotRadius), QSizeF(2 * kSlotRadius, 2 * kSlotRadius));
        }
        area.adjust(-13, -12, 13, 12);
        QPainterPath yard;
        yard.addRoundedRect(area, 18, 18);
        softShadow(p, yard, {2, 3}, 150);
        QLinearGradient g(area.topLeft(), area.bottomRight());
        g.setColorAt(0.0, colour.lighter(115));
        g.setColorAt(1.0, colour.darker(150));
        p.setBrush(g);
        p.setPen(QPen(colour.darker(220), 2.0));
        p.drawPath(yard);
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(area.adjusted(3, 3, -3, -3), 15, 15);
        for (int piece = firstPiece(player); piece <= lastPiece(player); ++piece) {
            const QPointF c = slotCentre(kZaklad[static_cast<std::size_t>(piece)]);
            paintDisc(p, c, kSlotRadius, mix(colour, QColor(255, 255, 255), 0.55), colour,
                      colour.darker(190), 2.0);
        }
    }
    p.end();
    // Converting to RGB32 drops alpha, so the board comes out opaque. intro and podium end the
    // same way.
    return img.convertToFormat(QImage::Format_RGB32);
}

// The 1x die and pieces are GIFs with one transparent colour; their @2x
// twins keep the soft edge (PNG), which looks right on any ground.
QImage dieFace(int face)
{
    QImage img = canvas(kDieSize, kDieSize);
    QPainter p(&img);
    antialiased(p);
    // Insetting the die by half a pixel keeps its antialiased edge inside the canvas.
    paintDie(p, QRectF(0.5, 0.5, kDieSize - 1.0, kDieSize - 1.0), face);
    p.end();
    return ratio == 1 ? hardenAlpha(img, QColor(246, 244, 238)) : img;
}

QImage piece(int player)
{
    QImage img = canvas(kPieceWidth, kPieceHeight);
    QPainter p(&img);
    antialiased(p);
    paintPawn(p, QRectF(0, 0, kPieceWidth, kPieceHeight), playerColour(player), playerMark(player));
    p.end();
    return ratio == 1 ? hardenAlpha(img, QColor(236, 230, 214)) : img;
}

void paintProgramIcon(QPainter& p)
{
    p.save();
    // The die, showing five, is turned 12 degrees about (20, 12) in the upper right. The player-1
    // pawn is painted after it so that the pawn overlaps the die's left side.
    p.translate(20, 12);
    p.rotate(12);
    paintDie(p, QRectF(-10.5, -10.5, 21, 21), 5);
    p.restore();
    paintPawn(p, QRectF(1, 4, 15.5, 27.5), playerColour(1));
}

QImage programIcon()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    antialiased(p);
    paintProgramIcon(p);
    p.end();
    return ratio == 1 ? hardenAlpha(img, QColor(200, 200, 200)) : img;
}

QImage programIconAt(int size)
{
    // The image is sized in plain pixels, ignoring the ratio. The painter scales the 32-unit art
    // to fit; for example, a size of 256 scales it by 8.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    antialiased(p);
    p.scale(size / 32.0, size / 32.0);
    paintProgramIcon(p);
    p.end();
    // Straight ARGB32 keeps the soft, partly transparent edge that the desktop icon needs.
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage intro()
{
    QImage img = canvas(kBoardSize, kBoardSize, QColor(20, 30, 60));
    QPainter p(&img);
    antialiased(p);

    fillRadial(p, img.rect(), {282.5, 250}, 430,
               {{0.0, QColor(68, 98, 170)}, {0.55, QColor(34, 48, 104)}, {1.0, QColor(14, 18, 44)}});

    // Rays behind the title.
    p.save();
    p.translate(282.5, 250);
    // The rotation builds up from one ray to the next with no restore in between, so 24 steps of
    // 15 degrees sweep a full circle, starting at 15 degrees. Each wedge is about ±3.8 degrees
    // wide, and the rays alternate between alpha 20 and alpha 10.
    for (int i = 0; i < 24; ++i) {
        p.rotate(15);
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.lineTo(420, -28);
        ray.lineTo(420, 28);
        ray.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, i % 2 ? 10 : 20));
        p.drawPath(ray);
    }
    p.restore();

    // A ring of coloured squares, the board in miniature.
    for (int i = 0; i < 40; ++i) {
        // Offsetting the angle by pi puts i = 0 on the left, where cos is -1, and with y pointing
        // down the ring runs clockwise. Every tenth square (i = 0, 10, 20 and 30) is a larger
        // start disc in its quarter's colour.
        const double a = (i / 40.0) * 2 * M_PI + M_PI;  // square 1 on the left, as on the board
        const QPointF c(282.5 + 236 * std::cos(a), 282.5 + 236 * std::sin(a));
        const QColor colour = playerColour(i / 10 + 1);
        const bool start = i % 10 == 0;
        paintDisc(p, c, start ? 12 : 9, start ? colour.lighter(130) : QColor(255, 252, 240),
                  start ? colour.darker(120) : QColor(220, 214, 200), colour.darker(start ? 160 : 110),
                  start ? 2.0 : 2.5);
    }

    // Title.
    QFont title = font("Liberation Serif", 84, true);
    title.setItalic(true);
    QPainterPath text;
    const QString name = QStringLiteral("Panoly");
    const QFontMetricsF fm(title);
    // The title is centred on x 282.5 with its baseline at y 236. The gold gradient's span from y
    // 160 to 240 covers the letters' height above that baseline.
    text.addText(282.5 - fm.horizontalAdvance(name) / 2, 236, title, name);
    softShadow(p, text, {4, 5}, 200);
    QLinearGradient gold(0, 160, 0, 240);
    gold.setColorAt(0.0, QColor(255, 246, 170));
    gold.setColorAt(0.5, QColor(255, 206, 46));
    gold.setColorAt(1.0, QColor(214, 120, 20));
    p.setBrush(gold);
    p.setPen(QPen(QColor(120, 50, 10), 2.5));
    p.drawPath(text);

    QFont sub = font("Liberation Sans", 15, true);
    p.setFont(sub);
    p.setPen(QColor(236, 240, 255));
    p.drawText(QRectF(0, 250, kBoardSize, 26), Qt::AlignHCenter, QStringLiteral("hra pro 1 až 4 hráče"));

    // Four pawns and two dice.
    for (int player = 1; player <= kPlayers; ++player) {
        // The four pawns are 34 x 60, spaced 48 pixels apart from x 169. Each one gets a flat dark
        // ellipse under its foot as a ground shadow.
        const QRectF box(169 + 48 * (player - 1), 300, 34, 60);
        QPainterPath shadow;
        shadow.addEllipse(QRectF(box.left() - 2, box.bottom() - 7, box.width() + 4, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawPath(shadow);
        paintPawn(p, box, playerColour(player), playerMark(player));
    }
    p.save();
    // The two dice are tilted in opposite directions, showing six on the left and three on the
    // right.
    p.translate(146, 345);
    p.rotate(-16);
    paintDie(p, QRectF(-21, -21, 42, 42), 6);
    p.restore();
    p.save();
    p.translate(419, 342);
    p.rotate(14);
    paintDie(p, QRectF(-21, -21, 42, 42), 3);
    p.restore();

    p.setFont(font("Liberation Sans", 12, true));
    p.setPen(QColor(255, 214, 90));
    p.drawText(QRectF(0, 386, kBoardSize, 22), Qt::AlignHCenter, QStringLiteral("verze 1.1"));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage podium()
{
    QImage img = canvas(kBoardSize, kBoardSize, QColor(250, 248, 240));
    QPainter p(&img);
    antialiased(p);

    // Light backdrop: the slots in front are white boxes, so they blend in.
    QLinearGradient back(0, 0, 0, kBoardSize);
    back.setColorAt(0.0, QColor(206, 226, 252));
    back.setColorAt(0.35, QColor(248, 250, 255));
    back.setColorAt(0.62, QColor(255, 255, 255));
    back.setColorAt(0.78, QColor(232, 226, 214));
    back.setColorAt(1.0, QColor(196, 184, 164));
    p.fillRect(img.rect(), back);

    // Spotlight rays from above.
    p.save();
    p.translate(282.5, -40);
    // The rays fan out from a point 40 pixels above the top edge, 13 of them in 9-degree steps
    // from -54 to +54. save and restore around each one make every rotation absolute, unlike the
    // intro's accumulating rays.
    for (int i = -6; i <= 6; ++i) {
        p.save();
        p.rotate(i * 9.0);
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.lineTo(-24, 520);
        ray.lineTo(24, 520);
        ray.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 160, 28));
        p.drawPath(ray);
        p.restore();
    }
    p.restore();

    // Confetti, kept away from the steps and their slots.
    std::uint32_t seed = 20240611u;
    // This linear congruential step wraps around modulo 2^32 through unsigned overflow. Dropping
    // the low 8 bits avoids the generator's short-period low bits, and the result lies in 0 to
    // range - 1. The fixed seed makes the confetti come out the same on every run.
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < 140; ++i) {
        const double x = next(kBoardSize);
        const double y = 20 + next(360);
        // Pieces that would land where the steps stand are skipped before any rotation or colour
        // is drawn for them. Any change to the number or order of next() calls therefore
        // reshuffles every piece that comes after it.
        if (x > 150 && x < 400 && y > 150)
            continue;
        p.save();
        p.translate(x, y);
        p.rotate(next(180));
        QColor c = playerColour(1 + next(4));
        c.setAlpha(210);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Every third piece of confetti is a dot and the rest are small strips.
        if (i % 3 == 0)
            p.drawEllipse(QRectF(-3, -3, 6, 6));
        else
            p.drawRect(QRectF(-4, -2, 8, 4));
        p.restore();
    }

    QFont heading = font("Liberation Serif", 40, true);
    heading.setItalic(true);
    QPainterPath title;
    const QString caption = QStringLiteral("Vítězové");
    // The heading is centred on x 282.5 with its baseline at y 110, and the gold gradient from y
    // 70 to 112 covers the letters.
    title.addText(282.5 - QFontMetricsF(heading).horizontalAdvance(caption) / 2, 110, heading, caption);
    softShadow(p, title, {2, 3}, 120);
    QLinearGradient gold(0, 70, 0, 112);
    gold.setColorAt(0.0, QColor(255, 230, 120));
    gold.setColorAt(1.0, QColor(206, 132, 20));
    p.setBrush(gold);
    p.setPen(QPen(QColor(130, 70, 10), 1.5));
    p.drawPath(title);

    // A stage for the steps to stand on.
    const double floor = 420;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawEllipse(QRectF(70, floor + 18, 425, 40));
    // The stage top is a trapezoid narrowing from the front edge (96 to 469 at y 424) to the back
    // edge (110 to 455 at y 412), which suggests depth. A gold trim line runs 5 pixels below the
    // front's top.
    const QRectF stageTop(110, floor - 8, 345, 16);
    const QRectF stageFront(96, floor + 4, 373, 30);
    QLinearGradient carpet(stageFront.topLeft(), stageFront.bottomLeft());
    carpet.setColorAt(0.0, QColor(190, 30, 44));
    carpet.setColorAt(1.0, QColor(120, 10, 24));
    p.setBrush(carpet);
    p.setPen(QPen(QColor(90, 6, 18), 1.5));
    p.drawRoundedRect(stageFront, 4, 4);
    QPainterPath stage;
    stage.moveTo(stageTop.left(), stageTop.top());
    stage.lineTo(stageTop.right(), stageTop.top());
    stage.lineTo(stageFront.right(), stageFront.top());
    stage.lineTo(stageFront.left(), stageFront.top());
    stage.closeSubpath();
    p.setBrush(QColor(222, 58, 70));
    p.drawPath(stage);
    p.setPen(QPen(QColor(250, 210, 110), 2.0));
    p.drawLine(QPointF(stageFront.left() + 4, stageFront.top() + 5), QPointF(stageFront.right() - 4, stageFront.top() + 5));

    // place, from 1 to 3, indexes kPodiumSlot. left and right are fixed x extents that are placed
    // side by side, with second place on the left and third on the right.
    struct Step {
        int place;
        double left;
        double right;
        QColor colour;
    };
    // The step tops sit exactly under the bottom edges of the slots.
    const std::array<Step, 3> steps{{
        {2, 172, 244, QColor(178, 186, 198)},
        {1, 244, 311, QColor(232, 180, 36)},
        {3, 311, 374, QColor(196, 118, 60)},
    }};
    for (const Step& s : steps) {
        const Point slot = kPodiumSlot[static_cast<std::size_t>(s.place)];
        // surface is the bottom edge of a piece standing at the slot. The 8-pixel top face starts
        // one pixel above it, and the front then runs down to two pixels above the floor.
        const double surface = slot.y + kPieceHeight;
        const QRectF topFace(s.left, surface - 1, s.right - s.left, 8);
        const QRectF front(s.left, topFace.bottom(), s.right - s.left, floor - 2 - topFace.bottom());
        QLinearGradient side(front.topLeft(), front.topRight());
        side.setColorAt(0.0, s.colour.lighter(112));
        side.setColorAt(0.35, s.colour.lighter(128));
        side.setColorAt(1.0, s.colour.darker(130));
        p.setPen(QPen(s.colour.darker(190), 1.5));
        p.setBrush(side);
        p.drawRect(front);
        QLinearGradient topFill(topFace.topLeft(), topFace.bottomLeft());
        topFill.setColorAt(0.0, s.colour.lighter(150));
        topFill.setColorAt(1.0, s.colour.lighter(118));
        p.setBrush(topFill);
        p.drawRect(topFace);

        QFont number = font("Liberation Serif", 34, true);
        QPainterPath digit;
        const QString label = QString::number(s.place);
        const QFontMetricsF fm(number);
        // The place number is centred across the front with its baseline 52 pixels below the
        // front's top.
        digit.addText(front.center().x() - fm.horizontalAdvance(label) / 2, front.top() + 52, number, label);
        p.setBrush(QColor(255, 255, 255, 235));
        p.setPen(QPen(s.colour.darker(220), 1.5));
        p.drawPath(digit);
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace draw
