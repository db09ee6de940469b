// panoly-draw-pictures: paints every picture of the game and writes it in the
// format the windows expect. Usage: panoly-draw-pictures <output directory>
// The output is deterministic, so the committed pictures only change when the
// drawing code does.
#include "art.h"
#include "encoders.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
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

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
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
    return failed ? 1 : 0;
}
