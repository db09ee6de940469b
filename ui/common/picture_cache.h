// Pictures from the embedded resources, each decoded once, when its pixels
// are first needed. A control holds a PictureRef and asks for the pixels only
// when it paints, so a control that is never seen (one under the intro at
// start-up, say) never has its picture decoded.
#pragma once

#include <QPixmap>
#include <map>
#include <string>

namespace panoly {

class PictureCache;

// One picture of a cache, or none.
class PictureRef {
public:
    PictureRef() = default;
    PictureRef(PictureCache& cache, const char* path) : cache_(&cache), path_(path) {}

    // Decodes the picture the first time; a null pixmap for none.
    const QPixmap& pixmap() const;
    bool operator==(const PictureRef& other) const;

private:
    PictureCache* cache_ = nullptr;
    const char* path_ = nullptr;  // a resource path that outlives the program's windows
};

class PictureCache {
public:
    PictureRef ref(const char* path) { return {*this, path}; }
    const QPixmap& pixmap(const char* path);

private:
    std::map<std::string, QPixmap, std::less<>> decoded_;
};

}  // namespace panoly
