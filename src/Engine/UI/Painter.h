#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/Atlas.h"

#include <array>

namespace fenceline {

class Font;
struct Sprite;

/// The side of a line through `point` that `normal` points to.
struct HalfPlane {
    Vector2 point;
    Vector2 normal;
};

/// Gathers the rectangles that graphics draw into as few draw calls as can be: one, unless a mask comes between.
/// Graphics draw in their element's own space.
class Painter {
public:
    /// How an element comes to the screen.
    struct View {
        glm::mat3x2 toPixels;
        float restScale = 1; ///< Pixels to a unit for an element of its canvas that isn't scaled.
        float alpha = 1;
        Rect clip; ///< In pixels.
    };

    /// A rounded rectangle, in pixels, where nothing is drawn.
    struct Hole {
        Rect rect;
        float radius = 0;
    };
    static constexpr int MAX_HOLES = 3;

    Painter();

    void BeginFrame(Vector2 viewportPixels);
    void SetView(const View& view);
    /// Those beyond `MAX_HOLES` are left out.
    void SetHoles(std::span<const Hole> holes);
    /// Draws what has been gathered.
    void Flush();

    /// Keeps what follows inside all of `cuts`, which must live until they are replaced.
    void SetCuts(std::span<const HalfPlane> cuts) { _cuts = cuts; }

    /// The nearest rectangle of whole pixels, unless the element is scaled or turned.
    Rect Snap(const Rect& rect) const;
    /// The sprite with as many pixels as it covers at `size`. The region holds until the next one is asked for.
    Atlas::Region RegionOf(const Sprite& sprite, Vector2 size);

    void Fill(const Rect& rect, const Color& color);
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color);
    void DrawLetter(const Font& font, char32_t letter, float size, float outline, Vector2 pen, const Color& color);
    void DrawQuad(const Rect& rect, const Rect& uv, const Color& color);

private:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Pixel color;
    };

    /// A quad, which gains at most one corner from each cut and each side of the clip.
    struct Polygon {
        std::array<Vertex, 12> corners;
        int count = 0;

        void Cut(const HalfPlane& keep);
    };

    const Atlas::Region& Store(const Atlas::Key& key, const Bitmap& bitmap, Vector2 offset = {});
    void Add(Polygon& polygon);

    GlShader _plainShader;
    GlShader _holedShader;
    GlTriangles _triangles;
    std::optional<Atlas> _atlas;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;

    Vector2 _viewportPixels;
    View _view;
    float _density = 1;     ///< Pixels of a picture to a unit of the element.
    bool _isAtRest = false; ///< Upright and unscaled, so that a picture's pixels can be the screen's.
    std::span<const HalfPlane> _cuts;
    std::vector<Hole> _holes;
};

} // namespace fenceline
