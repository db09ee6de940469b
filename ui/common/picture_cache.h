// Pictures from the embedded resources, each decoded once, when its pixels
// are first needed. A control holds a PictureRef and asks for the pixels only
// when it paints, so a control that is never seen (one under the intro at
// start-up, say) never has its picture decoded.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace panoly {

class PictureCache;

// One picture of a cache, or none. A picture may lie flat on a backdrop: the
// part of another picture that is under it at a place, painted first, so
// the result is opaque.
class PictureRef {
public:
    PictureRef() = default;
    PictureRef(PictureCache& cache, const char* path) : cache_(&cache), path_(path) {}
    PictureRef(PictureCache& cache, const char* path, const char* backdrop, QPoint place)
        : cache_(&cache), path_(path), backdrop_(backdrop), place_(place) {}

    // Decodes the picture the first time; a null pixmap for none.
    const QPixmap& pixmap() const;
    bool operator==(const PictureRef& other) const;

private:
    PictureCache* cache_ = nullptr;
    // Resource paths that outlive the program's windows.
    const char* path_ = nullptr;
    const char* backdrop_ = nullptr;
    QPoint place_;
};

class PictureCache {
public:
    // Every picture at `scale` times its size from now on; the pictures
    // decoded at another scale go.
    void setScale(double scale);
    PictureRef ref(const char* path) { return {*this, path}; }
    // `path` over the part of `backdrop` that lies under it when it stands at
    // `place` (in the backdrop's logical pixels, at the cache's scale).
    PictureRef flattened(const char* path, const char* backdrop, QPoint place) {
        return {*this, path, backdrop, place};
    }
    const QPixmap& pixmap(const char* path);
    const QPixmap& flattenedPixmap(const char* path, const char* backdrop, QPoint place);

private:
    double scale_ = 1.0;
    std::map<std::string, QPixmap, std::less<>> decoded_;
    std::map<std::tuple<std::string_view, std::string_view, int, int>, QPixmap> flattened_;
};

}  // namespace panoly
