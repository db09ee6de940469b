// Picks and loads a picture or its @2x twin.
#include "picture_file.h"

#include <QFile>
#include <QGuiApplication>

namespace panoly::assets {

QString pictureFile(const QString& path, double ratio) {
    if (ratio < kDoubleSizeFrom) return path;
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0) return path;
    const QString stem = path.left(dot) + QStringLiteral("@2x");
    for (const QString& twin : {stem + path.mid(dot), stem + QStringLiteral(".png")})
        if (QFile::exists(twin)) return twin;
    return path;
}

namespace {
double screensRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }
}  // namespace

QPixmap loadPicture(const QString& path) { return QPixmap(pictureFile(path, screensRatio())); }

QIcon loadIcon(const QString& path) {
    QIcon icon(path);
    const QString sharp = pictureFile(path, screensRatio());
    if (sharp != path) icon.addFile(sharp);
    return icon;
}

}  // namespace panoly::assets
