/*
 * Packs small bitmaps into one square texture and remembers by key where each one went. Adding
 * takes fresh room without checking whether the key is already there, so a lookup belongs before
 * it. A null from adding means that no shelf can take that size until the atlas is cleared. The
 * regions handed out point into the map, so clearing ends their life.
 */
#include "Engine/UI/Atlas.h"

namespace fenceline {
namespace {

constexpr int SHELF_STEP = 8;

/// Repeats the outermost pixels, so that smooth filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap rimmed{bitmap.size + 2};
    if (bitmap.pixels.empty())
        return rimmed;
    for (int y = 0; y < rimmed.size.y; ++y)
        for (int x = 0; x < rimmed.size.x; ++x)
            rimmed.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.size.x - 1), std::clamp(y - 1, 0, bitmap.size.y - 1));
    return rimmed;
}

} // namespace

const Atlas::Region* Atlas::Find(const Key& key) const {
    const auto found = _regions.find(key);
    return found == _regions.end() ? nullptr : &found->second;
}

const Atlas::Region* Atlas::TryAdd(const Key& key, const Bitmap& bitmap, Vector2 offset) {
    const std::optional<glm::ivec2> corner = Allot(bitmap.size + 2);
    if (!corner)
        return nullptr;
    _texture.Write(*corner, WithRim(bitmap));

    // The region leaves the rim out. The bitmap's rows run downwards, so the larger v goes with
    // the bottom left corner.
    const Vector2 topLeft = Vector2{*corner + 1} / static_cast<float>(_side);
    const Vector2 bottomRight = Vector2{*corner + 1 + bitmap.size} / static_cast<float>(_side);
    return &(_regions[key] = {{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, bitmap.size, offset});
}

void Atlas::Clear() {
    _shelves.clear();
    _regions.clear();
}

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>{}(key.source);
    for (int i = 0; i < 3; ++i)
        hash = hash * 8191 + key.variant[i];
    return hash;
}

std::optional<glm::ivec2> Atlas::Allot(glm::ivec2 size) {
    // Rounding up lets pictures of similar height share a shelf: 21 pixels become 24, which fits
    // shelves from 24 to 36 high.
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& s) {
        return s.height >= height && s.height <= height * 3 / 2 && s.free.x + size.x <= _side;
    });
    if (shelf == _shelves.end()) {
        // New shelves go in at the end, so the last one tells where the used height stops.
        const int top = _shelves.empty() ? 0 : _shelves.back().free.y + _shelves.back().height;
        if (top + height > _side || size.x > _side)
            return std::nullopt;
        shelf = _shelves.insert(shelf, {{0, top}, height});
    }
    return std::exchange(shelf->free, shelf->free + glm::ivec2{size.x, 0});
}

} // namespace fenceline
