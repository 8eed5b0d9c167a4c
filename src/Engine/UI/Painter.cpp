/*
 * Turns rectangles into textured triangles and draws them in batches. The frame must begin first,
 * since that creates the atlas, and the view must be set before an element draws. A quad is cut in
 * the element's space, moved to pixels, clipped there and appended, so elements with different
 * views can share a draw call. Gathered triangles are drawn on a flush, which also happens when
 * holes change or the atlas has to be emptied, because both affect quads already gathered.
 */
#include "Engine/UI/Painter.h"

#include "Engine/UI/Font.h"
#include "Engine/UI/Sprite.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace fenceline {
namespace {

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 color;
uniform vec2 viewport;
out vec2 pixel;
out vec2 uv;
flat out vec4 tint;

void main() {
    pixel = position;
    uv = atlasPoint;
    tint = color;
    gl_Position = vec4(position / viewport * 2.0 - 1.0, 0.0, 1.0);
})";

// A hole's edge is soft: coverage grows from nothing at the edge to full two pixels outside it.
// Multiplying the whole result is right because colours are premultiplied.
constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 tint;
out vec4 result;
#if HOLES > 0
uniform vec4 holes[HOLES]; // The centre, then the half size less the radius.
uniform float radii[HOLES];
in vec2 pixel;
#endif

void main() {
    result = texture(atlas, uv) * tint;
#if HOLES > 0
    for (int i = 0; i < HOLES; ++i) {
        float outside = length(max(abs(pixel - holes[i].xy) - holes[i].zw, 0.0)) - radii[i];
        result *= clamp(outside * 0.5, 0.0, 1.0);
    }
#endif
})";

// The number of holes is fixed when the shader is compiled, and with zero the hole code drops out.
// The source goes in as an argument, so its braces aren't read as format fields.
std::string FragmentShader(int holes) { return fmt::format("#define HOLES {}\n{}", holes, FRAGMENT_SHADER); }

/// Letters are kept by their size and outline in such fractions of a pixel.
constexpr float SUBPIXELS = 4;

/// Pictures of a scaled element come in steps of half an octave, so that a tween makes only a few of each.
float DensityStep(float scale) {
    // A scale of 1.5 gives 0.87 half octaves, rounded up to 1, so a density of 1.41. The 0.3 lets
    // a picture be enlarged by about a tenth before the next step; the limits are a quarter and
    // four.
    const float halfOctaves = std::ceil(2 * std::log2(scale) - 0.3f);
    return std::exp2(std::clamp(halfOctaves, -4.0f, 4.0f) / 2);
}

} // namespace

Painter::Painter()
    : _plainShader(VERTEX_SHADER, FragmentShader(0)), _holedShader(VERTEX_SHADER, FragmentShader(MAX_HOLES)),
      _triangles({GlTriangles::Attribute::Float2, GlTriangles::Attribute::Float2, GlTriangles::Attribute::Pixel}) {}

void Painter::BeginFrame(Vector2 viewportPixels) {
    _viewportPixels = viewportPixels;
    const int side = viewportPixels.x > 800 ? 4096 : 2048;
    if (!_atlas || _atlas->Side() != side)
        _atlas.emplace(side);
}

void Painter::SetView(const View& view) {
    _view = view;
    // Dividing by the rest scale leaves axes of length one for an unscaled element, so the test
    // below allows about one percent of scaling.
    const Vector2 right = view.toPixels[0] / view.restScale;
    const Vector2 up = view.toPixels[1] / view.restScale;
    _isAtRest = std::abs(right.x - 1) < 0.012f && std::abs(up.y - 1) < 0.012f && std::abs(right.y) < 1e-4f;
    _density = view.restScale * (_isAtRest ? 1 : DensityStep(std::max(glm::length(right), glm::length(up))));
}

void Painter::SetHoles(std::span<const Hole> holes) {
    if (holes.empty() && _holes.empty())
        return;
    // What was gathered must still be drawn with the old holes.
    Flush();
    _holes.assign(holes.begin(), holes.end());
}

void Painter::Flush() {
    if (_indices.empty())
        return;
    const GlShader& shader = _holes.empty() ? _plainShader : _holedShader;
    shader.Use();
    glUniform2f(shader.Uniform("viewport"), _viewportPixels.x, _viewportPixels.y);
    if (!_holes.empty()) {
        std::array<Vector4, MAX_HOLES> boxes;
        std::array<float, MAX_HOLES> radii{};
        // Unused slots hold an empty hole a whole viewport away from the screen, where it dims no
        // pixel.
        boxes.fill({-_viewportPixels, 0, 0});
        for (std::size_t i = 0; i < std::min(_holes.size(), boxes.size()); ++i) {
            radii[i] = _holes[i].radius;
            boxes[i] = {_holes[i].rect.Center(), _holes[i].rect.Size() * 0.5f - radii[i]};
        }
        glUniform4fv(shader.Uniform("holes"), MAX_HOLES, &boxes[0].x);
        glUniform1fv(shader.Uniform("radii"), MAX_HOLES, radii.data());
    }
    _atlas->Bind();
    _triangles.Draw<Vertex>(_vertices, _indices);
    _vertices.clear();
    _indices.clear();
}

Rect Painter::Snap(const Rect& rect) const {
    if (!_isAtRest)
        return rect;
    const Vector2 scale{_view.toPixels[0].x, _view.toPixels[1].y};
    const Vector2 origin = _view.toPixels[2];
    // Halves are common, and must not flicker with the last bit of a float.
    const auto round = [](Vector2 pixels) { return glm::floor(pixels + 0.51f); };
    // Place and size are rounded separately, so an element keeps its width while it moves. At a
    // scale of 2 with the origin at 0, a span from 1.3 to 4.4 becomes 1.5 to 4.5.
    const Vector2 min = (round(rect.min * scale + origin) - origin) / scale;
    return {min, min + round(rect.Size() * scale) / scale};
}

Atlas::Region Painter::RegionOf(const Sprite& sprite, Vector2 size) {
    // At least one pixel, and at most a third of the atlas's side; a larger sprite is stretched
    // from that.
    const glm::ivec2 pixels = glm::clamp(glm::ivec2{size * _density + 0.51f}, 1, _atlas->Side() / 3);
    const Atlas::Key key{&sprite, {pixels, 0}};
    const Atlas::Region* region = _atlas->Find(key);
    return region ? *region : Store(key, sprite.Rasterize(pixels));
}

void Painter::Fill(const Rect& rect, const Color& color) {
    const Atlas::Region* region = _atlas->Find({});
    if (!region) {
        Bitmap white{{1, 1}};
        white.At(0, 0) = Pixel{255};
        region = &Store({}, white);
    }
    // All corners sample the centre of the one white pixel, so no neighbour in the atlas can bleed
    // in.
    DrawQuad(Snap(rect), {region->uv.Center(), region->uv.Center()}, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color) {
    DrawQuad(Snap(rect), RegionOf(sprite, rect.Size()).uv, color);
}

void Painter::DrawLetter(const Font& font, char32_t letter, float size, float outline, Vector2 pen,
                         const Color& color) {
    // Limits the em and outline together to a quarter of the atlas's side.
    const float density = std::min(_density, static_cast<float>(_atlas->Side()) / (4 * (size + outline)));
    // In quarters of a pixel: an outline of 1 at a density of 1.3 becomes 5, or 1.25 pixels. The
    // letter is rasterized from these rounded measures, so the picture depends on nothing but its
    // key.
    const glm::ivec2 measures{Vector2{size, outline} * density * SUBPIXELS + 0.5f};
    const Atlas::Key key{&font, {measures, letter}};
    const Atlas::Region* region = _atlas->Find(key);
    if (!region) {
        const Vector2 pixels = Vector2{measures} / SUBPIXELS;
        const Font::Glyph glyph = font.Rasterize(letter, pixels.x, pixels.y);
        region = &Store(key, glyph.bitmap, glyph.offset);
    }
    const Vector2 corner = Snap({pen, pen}).min + region->offset / density;
    DrawQuad(Snap({corner, corner + region->pixels / density}), region->uv, color);
}

void Painter::DrawQuad(const Rect& rect, const Rect& uv, const Color& color) {
    if (rect.min.x >= rect.max.x || rect.min.y >= rect.max.y)
        return;
    const Pixel tint = ToPixel(Vector4{color.r, color.g, color.b, 1} * (color.a * _view.alpha));
    Polygon polygon{{{{rect.min, uv.min, tint},
                      {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, tint},
                      {rect.max, uv.max, tint},
                      {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, tint}}},
                    4};
    for (const HalfPlane& cut : _cuts)
        polygon.Cut(cut);
    Add(polygon);
}

const Atlas::Region& Painter::Store(const Atlas::Key& key, const Bitmap& bitmap, Vector2 offset) {
    if (const Atlas::Region* region = _atlas->TryAdd(key, bitmap, offset))
        return *region;
    // Start afresh: what is still in use comes back as it is drawn.
    Flush();
    _atlas->Clear();
    return *_atlas->TryAdd(key, bitmap, offset);
}

void Painter::Add(Polygon& polygon) {
    bool needsClipping = false;
    for (Vertex& corner : std::span{polygon.corners}.first(polygon.count)) {
        corner.position = _view.toPixels * Vector3{corner.position, 1};
        needsClipping |= !_view.clip.Contains(corner.position);
    }
    // A convex shape with all corners inside the clip lies wholly inside, so most work is saved
    // for elements that don't cross its edge.
    if (needsClipping) {
        const auto [min, max] = _view.clip;
        for (const HalfPlane& side : {HalfPlane{min, {1, 0}}, {min, {0, 1}}, {max, {-1, 0}}, {max, {0, -1}}})
            polygon.Cut(side);
    }

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    // A fan from the first corner: a quad gives 0, 1, 2 and 0, 2, 3. With fewer than three corners
    // left it adds no triangle.
    for (std::uint32_t last = first + 2; last < _vertices.size(); ++last)
        _indices.insert(_indices.end(), {first, last - 1, last});
}

// Walks the edges in order, keeping corners on the right side and adding one where an edge crosses
// the line. Depths of 3 and -1 cross at 0.75 of the way. A corner exactly on the line is kept
// once, since the product is then zero. The colour needs no blending, as all corners share it.
void Painter::Polygon::Cut(const HalfPlane& keep) {
    Polygon kept;
    for (int i = 0; i < count && kept.count + 2 <= std::ssize(corners); ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % count];
        const float fromDepth = glm::dot(from.position - keep.point, keep.normal);
        const float toDepth = glm::dot(to.position - keep.point, keep.normal);
        if (fromDepth >= 0)
            kept.corners[kept.count++] = from;
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color};
        }
    }
    *this = kept;
}

} // namespace fenceline
