// panoly-draw-pictures: paints every picture of the game and writes it in the
// format the windows expect, each also at twice the size (name@2x.ext) for
// screens of a high pixel ratio; with a second directory, also the program's
// desktop icons (hicolor theme layout).
// Usage: panoly-draw-pictures <pictures directory> [<icons directory>]
// The output is deterministic, so the committed pictures only change when the
// drawing code does.
#include "art.h"
#include "encoders.h"

#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cstdio>

namespace {

bool failed = false;

void report(bool ok, const QString& path)
{
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        failed = true;
    }
}

void jpeg(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);  // the Info window wants baseline JPEG
    report(writer.write(image), path);
}

void png(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "png");
    report(writer.write(image), path);
}

// The @2x twins of every picture: the same art at twice the resolution. The
// die, the pieces and the icons and pointers keep their soft edges as PNG.
void drawAtDoubleSize(const QDir& out)
{
    const auto at = [&out](const char* name) { return out.filePath(QString::fromLatin1(name)); };
    draw::setPixelRatio(2);
    jpeg(draw::board(), at("board@2x.jpg"));
    jpeg(draw::intro(), at("intro@2x.jpg"));
    jpeg(draw::podium(), at("podium@2x.jpg"));
    for (int face = 1; face <= 6; ++face)
        png(draw::dieFace(face), out.filePath(QStringLiteral("die%1@2x.png").arg(face)));
    for (int player = 1; player <= 4; ++player)
        png(draw::piece(player), out.filePath(QStringLiteral("piece%1@2x.png").arg(player)));
    png(draw::programIcon(), at("panoly@2x.png"));

    png(draw::emblem(), at("info/emblem@2x.png"));
    png(draw::arrowPointer(), at("info/arrow@2x.png"));
    png(draw::hourglassPointer(), at("info/hourglass@2x.png"));
    png(draw::shortcutIcon(false), at("info/icon_normal@2x.png"));
    png(draw::shortcutIcon(true), at("info/icon_selected@2x.png"));
    png(draw::toolWindow(), at("info/tool_window@2x.png"));
    jpeg(draw::finalPicture(), at("info/final@2x.jpg"));
    draw::setPixelRatio(1);
}

// The desktop icons, each painted at its own size.
void drawIcons(const QDir& out)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString dir = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!out.mkpath(dir)) {
            report(false, out.filePath(dir));
            continue;
        }
        png(draw::programIconAt(size), out.filePath(dir + QStringLiteral("/cz.panoly.Panoly.png")));
    }
    // The same art as vectors, for any other size.
    if (!out.mkpath(QStringLiteral("hicolor/scalable/apps"))) {
        report(false, out.filePath(QStringLiteral("hicolor/scalable/apps")));
        return;
    }
    const QString svg = out.filePath(QStringLiteral("hicolor/scalable/apps/cz.panoly.Panoly.svg"));
    QSvgGenerator generator;
    generator.setFileName(svg);
    generator.setSize(QSize(32, 32));
    generator.setViewBox(QRect(0, 0, 32, 32));
    generator.setTitle(QStringLiteral("Panoly"));
    generator.setDescription(QStringLiteral("A pawn and a die"));
    QPainter p;
    report(p.begin(&generator), svg);
    p.setRenderHint(QPainter::Antialiasing);
    draw::paintProgramIcon(p);
    report(p.end(), svg);
    // The generator states the size in millimetres; an icon's size is in pixels.
    QFile file(svg);
    if (!file.open(QIODevice::ReadOnly)) {
        report(false, svg);
        return;
    }
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    text.replace(QRegularExpression(QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\"")),
                 QStringLiteral("<svg width=\"32\" height=\"32\""));
    report(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0, svg);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <pictures directory> [<icons directory>]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("info"))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const auto at = [&out](const char* name) { return out.filePath(QString::fromLatin1(name)); };

    jpeg(draw::board(), at("board.jpg"));
    jpeg(draw::intro(), at("intro.jpg"));
    jpeg(draw::podium(), at("podium.jpg"));

    const QColor key(252, 254, 252);
    // Each die face carries its own transparent colour; the sixth's is one
    // step off the others', and the tests hold every file to its key.
    const QColor keyOfSix(252, 253, 252);
    for (int face = 1; face <= 6; ++face) {
        const QString path = out.filePath(QStringLiteral("die%1.gif").arg(face));
        report(draw::writeGif(draw::dieFace(face), path, face == 6 ? &keyOfSix : &key), path);
    }
    for (int player = 1; player <= 4; ++player) {
        const QString path = out.filePath(QStringLiteral("piece%1.gif").arg(player));
        report(draw::writeGif(draw::piece(player), path, &key), path);
    }
    report(draw::writeIcon(draw::programIcon(), at("panoly.ico"), {}), at("panoly.ico"));

    report(draw::writeIcon(draw::emblem(), at("info/emblem.ico"), {}), at("info/emblem.ico"));
    draw::IconFormat arrow{true, 0, 0, 4, draw::vgaPalette()};
    report(draw::writeIcon(draw::arrowPointer(), at("info/arrow.cur"), arrow), at("info/arrow.cur"));
    draw::IconFormat hourglass{true, 16, 16, 1, {qRgb(0, 0, 0), qRgb(255, 255, 255)}};
    report(draw::writeIcon(draw::hourglassPointer(), at("info/hourglass.cur"), hourglass),
           at("info/hourglass.cur"));
    report(draw::writeGif(draw::shortcutIcon(false), at("info/icon_normal.gif")), at("info/icon_normal.gif"));
    report(draw::writeGif(draw::shortcutIcon(true), at("info/icon_selected.gif")), at("info/icon_selected.gif"));
    report(draw::writeGif(draw::toolWindow(), at("info/tool_window.gif")), at("info/tool_window.gif"));
    jpeg(draw::finalPicture(), at("info/final.jpg"));

    drawAtDoubleSize(out);
    if (argc == 3) {
        const QDir icons(QString::fromLocal8Bit(argv[2]));
        if (!icons.mkpath(QStringLiteral(".")))
            report(false, icons.path());
        else
            drawIcons(icons);
    }
    return failed ? 1 : 0;
}
