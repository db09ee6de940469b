// Pictures of the resources at the screen's pixel ratio. Every picture
// ":/pictures/name.ext" has a twin at twice the size, ":/pictures/name@2x.ext"
// (or name@2x.png where the twin keeps soft edges). Qt's image reader gives a
// file named @2x a device pixel ratio of 2, so it paints at the same logical
// size as its 1x picture, only sharper.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace panoly::assets {

// The file to load for `path` at a device pixel ratio of `ratio`: the @2x
// twin at any ratio above 1 when there is one, else `path` itself.
QString pictureFile(const QString& path, double ratio);

// The picture of `path` for a device pixel ratio of `ratio`, shown at
// `scale` times its size. At a scale of 1 it is read from pictureFile();
// where the file's own ratio is not `ratio` (1.25 or 1.5 say, from the @2x
// twin), it is scaled smoothly, once, to the device pixels it covers and
// carries `ratio`, so painting draws it pixel for pixel instead of enlarging
// or shrinking it with hard edges on every paint. At any other scale it is
// read from the sharpest file there is, the @2x twin, and fitted the same
// way to its smaller size.
QImage pictureAt(const QString& path, double ratio, double scale = 1.0);

// The picture for the highest pixel ratio of the application's screens, at
// `scale` times its size. The @2x files are not even opened when every
// screen has a ratio of 1 and the scale is 1.
QPixmap loadPicture(const QString& path, double scale = 1.0);

// A window icon from `path`, with its @2x twin beside it on such screens.
QIcon loadIcon(const QString& path);

}  // namespace panoly::assets
