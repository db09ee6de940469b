// panoly_assets carries only compiled-in resources; a static library still
// needs one translation unit of its own.
namespace panoly::assets {
int resourcesAnchor() { return 0; }
}  // namespace panoly::assets
