// PictureCache: decoding on first use.
#include "picture_cache.h"

#include <QPainter>
#include <QString>
#include <cstring>

#include "picture_file.h"

namespace panoly {

namespace {
// Equal when both pointers are the same, including both null, or both non-null with the same text,
// so the same path held in two copies still matches.
bool samePath(const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); }
}  // namespace

// No cache or no path gives one shared null pixmap; a backdrop selects the flattened version,
// otherwise the plain decoded one.
const QPixmap& PictureRef::pixmap() const {
    static const QPixmap none;
    if (!cache_ || !path_) return none;
    return backdrop_ ? cache_->flattenedPixmap(path_, backdrop_, place_) : cache_->pixmap(path_);
}

bool PictureRef::operator==(const PictureRef& other) const {
    return cache_ == other.cache_ && samePath(path_, other.path_) && samePath(backdrop_, other.backdrop_) &&
           place_ == other.place_;
}

void PictureCache::setScale(double scale) {
    // The same scale keeps both maps; any change drops every decoded and flattened pixmap, so each
    // is decoded again at the new scale on next use.
    if (scale == scale_) return;
    scale_ = scale;
    decoded_.clear();
    flattened_.clear();
}

const QPixmap& PictureCache::pixmap(const char* path) {
    auto it = decoded_.find(path);
    if (it == decoded_.end())
        it = decoded_.emplace(path, assets::loadPicture(QString::fromLatin1(path), scale_)).first;
    return it->second;
}

const QPixmap& PictureCache::flattenedPixmap(const char* path, const char* backdrop, QPoint place) {
    // The string_view keys point at the caller's path strings, so those must outlive the cache;
    // the place is part of the key, so one picture can lie flat at several places.
    const auto key = std::make_tuple(std::string_view(path), std::string_view(backdrop), place.x(), place.y());
    auto it = flattened_.find(key);
    if (it != flattened_.end()) return it->second;
    const QPixmap& top = pixmap(path);
    QPixmap flat(top.size());
    flat.setDevicePixelRatio(top.devicePixelRatio());
    // Black beneath both pictures, so pixels neither of them covers still come out opaque.
    flat.fill(Qt::black);
    {
        QPainter painter(&flat);
        // The backdrop is shifted by -place so that its part under the picture lands at the
        // corner; e.g. place (40,10) draws the backdrop's point (40,10) at (0,0).
        painter.drawPixmap(-place, pixmap(backdrop));
        painter.drawPixmap(0, 0, top);
    }
    return flattened_.emplace(key, flat).first->second;
}

}  // namespace panoly
