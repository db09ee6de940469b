// PictureCache: decoding on first use.
#include "picture_cache.h"

#include <QString>
#include <cstring>

#include "picture_file.h"

namespace panoly {

const QPixmap& PictureRef::pixmap() const {
    static const QPixmap none;
    return cache_ && path_ ? cache_->pixmap(path_) : none;
}

bool PictureRef::operator==(const PictureRef& other) const {
    if (cache_ != other.cache_) return false;
    return path_ == other.path_ || (path_ && other.path_ && std::strcmp(path_, other.path_) == 0);
}

const QPixmap& PictureCache::pixmap(const char* path) {
    auto it = decoded_.find(path);
    if (it == decoded_.end()) it = decoded_.emplace(path, assets::loadPicture(QString::fromLatin1(path))).first;
    return it->second;
}

}  // namespace panoly
