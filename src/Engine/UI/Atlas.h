#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Rendering/Pipeline/Gl.h"

#include <unordered_map>

namespace fenceline {

/// One texture for all the pictures of the interface, packed on shelves as they are first drawn.
class Atlas {
public:
    /// What a picture was made from, and how.
    struct Key {
        const void* source = nullptr;
        glm::ivec3 variant;

        bool operator==(const Key&) const = default;
    };

    struct Region {
        Rect uv; ///< From the picture's bottom left corner to its top right.
        Vector2 pixels;
        Vector2 offset; ///< A letter's bottom left corner from the pen, in pixels.
    };

    explicit Atlas(int side) : _texture(glm::ivec2{side}), _side(side) {}

    int Side() const { return _side; }
    void Bind() const { _texture.Bind(); }

    const Region* Find(const Key& key) const;
    /// Null when there is no room.
    const Region* TryAdd(const Key& key, const Bitmap& bitmap, Vector2 offset);
    void Clear();

private:
    struct Shelf {
        glm::ivec2 free; ///< The corner of what is left of it.
        int height;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::optional<glm::ivec2> Allot(glm::ivec2 size);

    GlTexture _texture;
    int _side;
    std::vector<Shelf> _shelves;
    std::unordered_map<Key, Region, KeyHash> _regions;
};

} // namespace fenceline
