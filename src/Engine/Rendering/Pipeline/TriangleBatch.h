#pragma once

#include "Engine/Rendering/Bitmap.h"

#include <span>

namespace fenceline {

/// Positions are in clip space and colours have their alpha premultiplied.
struct ColorVertex {
    Vector3 position;
    Pixel color;
};

struct TexturedVertex {
    Vector3 position;
    Pixel color;
    Vector2 uv;
};

/// A list that is filled anew every frame, and so neither frees nor initialises its room.
template <class T>
class FrameList {
public:
    /// Room for `count` more, to be written and then counted by `Commit`.
    T* Reserve(std::size_t count) {
        if (_size + count > _room.size())
            _room.resize((_size + count) * 2);
        return _room.data() + _size;
    }
    void Commit(std::size_t count) { _size += count; }

    void Append(std::initializer_list<T> items) {
        std::ranges::copy(items, Reserve(items.size()));
        Commit(items.size());
    }

    void Clear() { _size = 0; }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(_size); }
    std::span<const T> Items() const { return {_room.data(), _size}; }

private:
    std::vector<T> _room;
    std::size_t _size = 0;
};

/// The triangles of one draw call.
template <class Vertex>
struct TriangleBatch {
    FrameList<Vertex> vertices;
    FrameList<std::uint32_t> indices;

    /// The corners go round it.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const std::uint32_t first = vertices.Size();
        vertices.Append({a, b, c, d});
        indices.Append({first, first + 1, first + 2, first, first + 2, first + 3});
    }

    void Clear() {
        vertices.Clear();
        indices.Clear();
    }
};

} // namespace fenceline
