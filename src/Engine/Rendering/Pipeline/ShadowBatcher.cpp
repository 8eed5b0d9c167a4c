/*
 * Lays at most one shadow quad on the ground for each model. Begin turns the sun's direction into
 * a fall for each unit of height and sets the view that AddQuad needs, so it must come before Add.
 * Add uses a silhouette cached by model and bearing, drawn and packed at the first miss, or else a
 * shared blob. The cache is keyed by the model's address, which must go on meaning the same model
 * while the entry lasts.
 */
#include "Engine/Rendering/Pipeline/ShadowBatcher.h"

#include "Engine/Rendering/Meshes/Mesh.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Pipeline/Rasterize.h"

namespace fenceline {
namespace {

constexpr int ATLAS_SIZE = 1024;
constexpr int BEARINGS = 24;
constexpr float TEXELS_PER_UNIT = 16;
constexpr float LARGEST_SILHOUETTE = 240; ///< Texels.
// The four passes of blur spread a shape by two texels along each axis, so this margin leaves the
// rim empty.
constexpr int BLUR_MARGIN = 4;
/// What is lower than this, such as a pad or a floor, takes shadows and casts none.
constexpr float FLOOR_HEIGHT = 0.11f;

Vector2 Level(const Vector3& v) { return {v.x, v.z}; }

void Blur(Bitmap& bitmap, glm::ivec2 step) {
    const Bitmap sharp = bitmap;
    for (int y = 1; y < bitmap.size.y - 1; ++y)
        for (int x = 1; x < bitmap.size.x - 1; ++x) {
            const int sum = sharp.At(x - step.x, y - step.y).a + sharp.At(x, y).a + sharp.At(x + step.x, y + step.y).a;
            bitmap.At(x, y) = Pixel{static_cast<std::uint8_t>(sum / 3)};
        }
}

/// Sets `area` to the ground that the picture covers.
Bitmap DrawSilhouette(const Model& model, Vector2 fall, Rect& area) {
    std::vector<Vector3> corners; // x and y on the ground; z is the height that cast it.
    Extent extent;
    for (const Mesh::Piece& piece : model.GetMesh().pieces) {
        if (piece.pass != Mesh::Pass::Solid)
            continue;
        for (const glm::uvec3& triangle : piece.triangles)
            for (int i = 0; i < 3; ++i) {
                const Vector3 point =
                    model.Joints()[piece.joint].restMatrix * Vector4{piece.vertices[triangle[i]].position, 1};
                // A point 2 units up with a fall of (0.5, 0) lands 1 unit along x; one below the
                // ground isn't moved. Corners stay in threes, which the loop that fills the
                // triangles relies on.
                extent.Add(corners.emplace_back(Level(point) + fall * std::max(point.y, 0.0f), point.y));
            }
    }
    const Bounds covered = extent.ToBounds();
    // Up to 15 units get 16 texels each; 30 units get 8, so that no side passes 240 texels before
    // the margins.
    const float density =
        std::min(TEXELS_PER_UNIT, LARGEST_SILHOUETTE / std::max({covered.Size().x, covered.Size().y, 1.0f}));
    Bitmap bitmap{glm::ivec2{Vector2{covered.Size()} * density} + 2 * BLUR_MARGIN + 1};
    area.min = Vector2{covered.Min()} - BLUR_MARGIN / density;
    // Taken from the rounded size of the bitmap, not from the bounds, so that a texel covers
    // exactly 1 / density of ground.
    area.max = area.min + Vector2{bitmap.size} / density;

    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const auto place = [&](std::size_t corner) { return (Vector2{corners[i + corner]} - area.min) * density; };
        if (std::max({corners[i].z, corners[i + 1].z, corners[i + 2].z}) > FLOOR_HEIGHT)
            Rasterize(place(0), place(1), place(2), bitmap.size,
                      [&](int x, int y, const Vector3&) { bitmap.At(x, y) = Pixel{255}; });
    }
    for (const glm::ivec2& step : {glm::ivec2{1, 0}, {0, 1}, {1, 0}, {0, 1}})
        Blur(bitmap, step);
    return bitmap;
}

Bitmap DrawBlob() {
    Bitmap bitmap{{32, 32}};
    for (int y = 0; y < bitmap.size.y; ++y)
        for (int x = 0; x < bitmap.size.x; ++x)
            bitmap.At(x, y) = ToPixel(Vector4{1 - glm::smoothstep(8.0f, 15.0f, glm::length(Vector2{x, y} - 15.5f))});
    return bitmap;
}

} // namespace

ShadowBatcher::ShadowBatcher() : _atlas(glm::ivec2{ATLAS_SIZE}) { ClearAtlas(); }

void ShadowBatcher::Begin(const Viewpoint& view, const Lighting::Authored& light) {
    // Shorter than the sun would make them, so that a crowd's shadows stay apart.
    const Vector2 fall = -Level(light.toSun) / std::max(light.toSun.y, 0.3f) * 0.7f;
    // Cached pictures were drawn for the old fall. A full atlas is emptied here and not in Store,
    // because quads already batched still point at its texels.
    if (std::exchange(_fall, fall) != fall || _isAtlasFull)
        ClearAtlas();
    _view = view;
    _color = light.shadow;
    batch.Clear();
}

void ShadowBatcher::Add(const ModelInstance& instance, bool isAnimated) {
    const Mesh& mesh = instance.model->GetMesh();
    const Bounds inWorld = Transformed(mesh.bounds, instance.toWorld);
    if (!mesh.hasSolidPieces || inWorld.Max().y <= FLOOR_HEIGHT)
        return;

    const float height = instance.toWorld[3].y;
    const bool isUpright = Normalized(Vector3{instance.toWorld[1]}).y > 0.97f;
    const bool isPiece = !instance.Shows(Model::ROOT);
    // A silhouette shows the whole model in its rest pose, so what is animated, shown without its
    // root, tilted by more than about 14 degrees or raised above 0.3 gets a blob.
    const Silhouette* silhouette =
        isAnimated || isPiece || !isUpright || height > 0.3f ? nullptr : FindSilhouette(instance);
    if (!silhouette) {
        AddBlob(instance);
        return;
    }
    // It fades as its model sinks into the ground.
    const float aboveGround = Clamp01(inWorld.Max().y / (inWorld.Max().y - std::min(height, 0.0f)));
    // A top at 1 over a base at -1 gives half the strength; a base at or above 0 leaves it whole.
    AddQuad(*silhouette, instance.toWorld, instance.tint.a * aboveGround);
}

void ShadowBatcher::ClearAtlas() {
    _silhouettes.clear();
    _shelfEnd = {};
    _shelfHeight = 0;
    _isAtlasFull = false;
    // Stored first, while the atlas is empty, so it is sure to fit. An area from -1 to 1 lets
    // AddBlob scale it by plain radii.
    _blob = {{Vector2{-1}, Vector2{1}}, Store(DrawBlob()).value_or(Rect{})};
}

std::optional<Rect> ShadowBatcher::Store(const Bitmap& bitmap) {
    // Pictures fill a shelf from left to right, and the next shelf starts below the tallest of
    // them.
    if (_shelfEnd.x + bitmap.size.x > ATLAS_SIZE)
        _shelfEnd = {0, _shelfEnd.y + std::exchange(_shelfHeight, 0)};
    if (_shelfEnd.y + bitmap.size.y > ATLAS_SIZE) {
        _isAtlasFull = true;
        return std::nullopt;
    }
    _atlas.Write(_shelfEnd, bitmap);
    // Half a texel in, or the filter would reach the neighbours.
    Rect uv{(Vector2{_shelfEnd} + 0.5f) / float{ATLAS_SIZE},
            (Vector2{_shelfEnd + bitmap.size} - 0.5f) / float{ATLAS_SIZE}};
    _shelfEnd.x += bitmap.size.x;
    _shelfHeight = std::max(_shelfHeight, bitmap.size.y);
    return uv;
}

const ShadowBatcher::Silhouette* ShadowBatcher::FindSilhouette(const ModelInstance& instance) {
    constexpr float STEP = 2 * PI / BEARINGS;
    const Vector2 right = Normalized(Level(instance.toWorld[0])), forward = Normalized(Level(instance.toWorld[2]));
    // The direction of the fall in the model's own axes, in steps of 15 degrees: along its right
    // is 0, along its forward 6. Instances turned differently share a picture when this matches.
    const int bearing = RoundToInt(std::atan2(glm::dot(_fall, forward), glm::dot(_fall, right)) / STEP);
    const std::pair key{instance.model, bearing};
    if (const auto found = _silhouettes.find(key); found != _silhouettes.end())
        return &found->second;
    if (_isAtlasFull)
        return nullptr;

    // Drawn for the rounded bearing, not the exact one, since the picture serves whatever rounds
    // to it.
    const float angle = static_cast<float>(bearing) * STEP;
    Rect area;
    const std::optional<Rect> uv =
        Store(DrawSilhouette(*instance.model, Vector2{std::cos(angle), std::sin(angle)} * Length(), area));
    // Later insertions don't move a map's elements, so the pointer holds until ClearAtlas.
    return uv ? &(_silhouettes[key] = {area, *uv}) : nullptr;
}

void ShadowBatcher::AddBlob(const ModelInstance& instance) {
    const std::vector<Bounds>& jointBounds = instance.model->GetMesh().jointBounds;
    Extent extent;
    for (int joint = 0; joint < std::ssize(jointBounds); ++joint) {
        if (!instance.Shows(joint) || jointBounds[joint].extents == Vector3{})
            continue;
        const Bounds box = Transformed(jointBounds[joint], instance.JointToWorld(joint));
        extent.Add(box.center - box.extents * 0.8f);
        extent.Add(box.center + box.extents * 0.8f);
    }
    const Bounds body = extent.ToBounds();
    if (body.Max().y <= 0)
        return;

    // It lies from under the body towards where the top of it would fall, and pales as the body rises.
    const float lift = std::max(body.Min().y, 0.0f);
    // A body from 1 to 3 with a fall of (0.5, 0) has a lift of 1, a stretch of 0.3 and a centre
    // moved by 0.8. The lift's part stops growing at 1 unit, which keeps the shadow of a high
    // flyer near it.
    const Vector2 stretch = _fall * ((body.Max().y - lift) * 0.3f);
    const Vector2 center = Level(body.center) + stretch + _fall * std::min(lift, 1.0f);
    const Vector2 radii = Level(body.extents) * 1.15f + glm::abs(stretch) * 0.7f + 0.08f;
    AddQuad(_blob, Compose({center.x, 0, center.y}, {}, {radii.x, 1, radii.y}), instance.tint.a / (1 + lift));
}

void ShadowBatcher::AddQuad(const Silhouette& shape, const Matrix4& toWorld, float strength) {
    const Pixel color = ToPixel(Vector4{_color.r, _color.g, _color.b, 1} * (_color.a * strength));
    const auto corner = [&](Vector2 share) {
        const Vector2 local = glm::mix(shape.area.min, shape.area.max, share);
        const Vector3 point = toWorld * Vector4{local.x, 0, local.y, 1};
        // Going this far towards the camera gains the height of a floor: with a forward.y of -0.5
        // it is 0.22, half of it upwards. The 0.3 limits it when the view is nearly level.
        const float overFloors = FLOOR_HEIGHT / std::max(-_view->forward.y, 0.3f);
        return TexturedVertex{_view->ProjectNearer({point.x, 0, point.z}, overFloors), color,
                              glm::mix(shape.uv.min, shape.uv.max, share)};
    };
    batch.AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

} // namespace fenceline
