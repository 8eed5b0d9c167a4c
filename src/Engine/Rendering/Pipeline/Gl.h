#pragma once

#include "Engine/Rendering/Bitmap.h"

#include <initializer_list>
#include <span>
#include <string_view>

// Owners of OpenGL objects. They live only while the `Window` does.
namespace fenceline {

class GlObject {
public:
    GlObject() = default;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    unsigned Id() const { return _id; }

protected:
    ~GlObject() = default;

    unsigned _id = 0;
};

class GlShader final : public GlObject {
public:
    /// The sources begin after the version and the default precision. Throws with the compiler's complaint.
    GlShader(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlShader();

    void Use() const;
    int Uniform(const char* name) const;
};

/// Red, green, blue and alpha, filtered smoothly and clamped at the edges. A bitmap's top row is at v = 0.
class GlTexture final : public GlObject {
public:
    explicit GlTexture(const Bitmap& bitmap, bool hasMipmaps = false);
    /// With contents yet to be written.
    explicit GlTexture(glm::ivec2 size);
    ~GlTexture();

    void Write(glm::ivec2 corner, const Bitmap& bitmap);
    void Bind() const;
};

/// Triangles that are sent anew for each drawing.
class GlTriangles final : public GlObject {
public:
    /// A vertex is its attributes packed in order, at locations 0, 1, 2 and so on.
    enum class Attribute { Float1 = 1, Float2, Float3, Float4, Pixel };

    explicit GlTriangles(std::initializer_list<Attribute> layout);
    ~GlTriangles();

    template <class Vertex>
    void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
        DrawBytes(std::as_bytes(vertices), indices);
    }

private:
    void DrawBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
};

} // namespace fenceline
