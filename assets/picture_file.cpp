// Picks, loads and fits a picture or its @2x twin.
#include "picture_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <cmath>

namespace panoly::assets {

QString pictureFile(const QString& path, double ratio) {
    // At a ratio of 1 or below no twin is looked for, so the @2x files are never touched on such
    // screens.
    if (ratio <= 1.0) return path;
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0) return path;
    const QString stem = path.left(dot) + QStringLiteral("@2x");
    for (const QString& twin : {stem + path.mid(dot), stem + QStringLiteral(".png")})
        if (QFile::exists(twin)) return twin;
    return path;
}

QImage pictureAt(const QString& path, double ratio, double scale) {
    // At any scale but 1 the sharpest file, the @2x twin, is asked for.
    QImage image = QImageReader(pictureFile(path, scale == 1.0 ? ratio : 2.0)).read();
    if (image.isNull() || (scale == 1.0 && image.devicePixelRatio() == ratio)) return image;
    const QSizeF logical = image.deviceIndependentSize();
    // E.g. a 1130-pixel @2x file with ratio 2 is 565 logical pixels; at ratio 1.5 and scale 1 that
    // is 847.5, rounded to 848 device pixels.
    const QSize device(static_cast<int>(std::lround(logical.width() * ratio * scale)),
                       static_cast<int>(std::lround(logical.height() * ratio * scale)));
    // Scaled with premultiplied alpha, so a soft edge keeps its own colour
    // instead of darkening towards the transparent pixels' black.
    if (image.hasAlphaChannel()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

namespace {
// Without an application object the ratio is taken as 1.
double screensRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }
}  // namespace

QPixmap loadPicture(const QString& path, double scale) {
    return QPixmap::fromImage(pictureAt(path, screensRatio(), scale));
}

QIcon loadIcon(const QString& path) {
    QIcon icon(path);
    const QString sharp = pictureFile(path, screensRatio());
    // The twin is added only when pictureFile() found one distinct from `path`.
    if (sharp != path) icon.addFile(sharp);
    return icon;
}

}  // namespace panoly::assets
