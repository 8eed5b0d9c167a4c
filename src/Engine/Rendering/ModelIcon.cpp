/*
 * Draws a model into a small picture with a dark outline, entirely in memory. `RenderModelIcon`
 * poses the model, lets a `ModelBatcher` turn it into triangles and frames what they cover.
 * `IconCanvas` then rasterizes these at twice the icon's resolution, and `Finish` measures
 * distances to the model for the outline and averages the samples. All drawing has to come before
 * `Finish`, and the solid triangles before the glass.
 */
#include "Engine/Rendering/ModelIcon.h"

#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Pipeline/ModelBatcher.h"
#include "Engine/Rendering/Pipeline/Rasterize.h"

namespace fenceline {
namespace {

constexpr int SAMPLES = 2;              ///< For each pixel, along each axis.
constexpr float OUTLINE_SHARE = 0.035f; ///< Of the icon's width.
const Vector4 OUTLINE_COLOR{0.16f, 0.14f, 0.24f, 1};

struct Sample {
    Vector4 color; ///< Premultiplied.
    float depth = std::numeric_limits<float>::max();
    float distance = 1e6f; ///< To the nearest sample of the model.
};

class IconCanvas {
public:
    explicit IconCanvas(int size) : _width(size * SAMPLES), _samples(static_cast<std::size_t>(_width) * _width) {}

    /// `frame` is the square of clip space that fills the canvas.
    void Draw(const TriangleBatch<ColorVertex>& batch, const Rect& frame) {
        // Clip space has y pointing up and the canvas has it pointing down, hence the flip.
        const auto place = [&](const ColorVertex& vertex) {
            const Vector2 share = (Vector2{vertex.position} - frame.min) / frame.Size();
            return Vector2{share.x, 1 - share.y} * static_cast<float>(_width);
        };
        const auto vertices = batch.vertices.Items();
        for (auto rest = batch.indices.Items(); !rest.empty(); rest = rest.subspan(3)) {
            const ColorVertex &a = vertices[rest[0]], &b = vertices[rest[1]], &c = vertices[rest[2]];
            const glm::mat3x4 colors = glm::mat3x4{a.color, b.color, c.color} / 255.0f;
            Rasterize(place(a), place(b), place(c), glm::ivec2{_width}, [&](int x, int y, const Vector3& weights) {
                Sample& sample = At(x, y);
                const float depth = glm::dot(weights, Vector3{a.position.z, b.position.z, c.position.z});
                // A smaller depth is nearer. Glass behind something solid is rejected here, and
                // glass in front is blended over the colour already stored.
                if (depth > sample.depth)
                    return;
                const Vector4 color = colors * weights;
                sample = {color + sample.color * (1 - color.a), depth, 0};
            });
        }
    }

    Bitmap Finish() {
        // The forward sweep carries distances right and down, the backward one left and up. It
        // takes both to reach the samples on every side of the model.
        Sweep(1);
        Sweep(-1);
        const float outline = OUTLINE_SHARE * static_cast<float>(_width);
        Bitmap icon{glm::ivec2{_width / SAMPLES}};
        for (int y = 0; y < icon.size.y; ++y)
            for (int x = 0; x < icon.size.x; ++x) {
                // It also keeps `sum.a` above zero for the division below.
                Vector4 sum = OUTLINE_COLOR * 1e-4f; // Gives a clear pixel the outline's colour.
                for (int i = 0; i < SAMPLES * SAMPLES; ++i) {
                    const Sample& sample = At(x * SAMPLES + i % SAMPLES, y * SAMPLES + i / SAMPLES);
                    // The outline is full up to one sample short of its width and then fades. For
                    // an icon of 64 it is 0.035 * 128 = 4.48 samples wide. Samples of the model
                    // have distance 0, so the outline's colour also fills in behind glass.
                    sum += sample.color + OUTLINE_COLOR * (Clamp01(outline - sample.distance) * (1 - sample.color.a));
                }
                icon.At(x, y) = ToPixel({Vector3{sum} / sum.a, sum.a / (SAMPLES * SAMPLES)});
            }
        return icon;
    }

private:
    Sample& At(int x, int y) { return _samples[y * _width + x]; }

    /// One sweep of a chamfer distance transform, forwards or backwards.
    void Sweep(int way) {
        const auto isInside = [this](int i) { return i >= 0 && i < _width; };
        const int start = way > 0 ? 0 : _width - 1;
        // Goes in the direction of the sweep, so that the four neighbours looked at already have
        // their new distances.
        for (int y = start; isInside(y); y += way)
            for (int x = start; isInside(x); x += way)
                for (const glm::ivec2& back : {glm::ivec2{1, 0}, {1, 1}, {0, 1}, {-1, 1}}) {
                    const glm::ivec2 from = glm::ivec2{x, y} - back * way;
                    const float step = back.x != 0 && back.y != 0 ? 1.36f : 0.96f;
                    if (isInside(from.x) && isInside(from.y))
                        At(x, y).distance = std::min(At(x, y).distance, At(from.x, from.y).distance + step);
                }
    }

    int _width;
    std::vector<Sample> _samples;
};

} // namespace

Bitmap RenderModelIcon(const Model& model, int size, const Skin* skin) {
    // The model's front points to the right of the picture, and a little towards the viewer.
    const float reach = glm::length(model.GetBounds().center) + glm::length(model.GetBounds().extents) + 1;
    const Vector3 offTheGround = UP * reach;
    const ModelInstance instance{&model, skin,
                                 Compose(offTheGround, AngleAxis(125, UP) * model.IconRotation(), Vector3{1})};
    ModelBatcher batcher;
    batcher.Begin({offTheGround, AngleAxis(24, RIGHT), Vector3{reach}}, {.toSun{-0.45f, 0.7f, -0.55f}});
    batcher.Add(instance);

    Extent extent;
    for (const auto* batch : {&batcher.solid, &batcher.glass})
        for (const ColorVertex& vertex : batch->vertices.Items())
            extent.Add(vertex.position);
    const Bounds seen = extent.ToBounds();
    // Dividing by 0.9125 leaves a margin of about 0.044 of the width on each side, enough for the
    // outline's 0.035. The 1e-4 keeps the frame from having no size when nothing is drawn.
    const float half = std::max({seen.extents.x, seen.extents.y, 1e-4f}) / (1 - 2.5f * OUTLINE_SHARE);
    const Rect frame{Vector2{seen.center} - half, Vector2{seen.center} + half};

    IconCanvas canvas{size};
    canvas.Draw(batcher.solid, frame);
    canvas.Draw(batcher.glass, frame);
    return canvas.Finish();
}

} // namespace fenceline
