/*
 * Turns a landscape's authored data into scenery under one root, with a list of taken ground that
 * keeps scattered pieces apart. The list starts with the caller's clearings and the landscape's
 * own, then grows with the ground's paths, the decorations that have room and the scattered
 * pieces. Only scatters test against it, so they have to come last. Still pieces share one
 * `Scenery` component, while spinning ones and effects get objects of their own.
 */
#include "Content/Map/Landscape.h"

#include "Content/Map/Rotor.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Meshes/ModelPart.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {
namespace {

// Ends the search on crowded ground: a scatter of 10 draws at most 120 positions for each side,
// and then goes without the rest.
constexpr int TRIES_PER_PIECE = 12;

Vector3 OnGround(Vector2 point) { return {point.x, 0, point.y}; }

/// 1 for the side as it is written, and -1 for its mirror image.
std::span<const float> Sides(bool isMirrored) {
    static constexpr std::array SIDES{1.0f, -1.0f};
    return std::span{SIDES}.first(isMirrored ? 2 : 1);
}

template <class T>
const T* Pick(const std::vector<const T*>& choices, RandomGenerator& random) {
    return choices.empty() ? nullptr : choices[random.Range(0, static_cast<int>(choices.size()))];
}

/// Puts scenery down, and remembers which ground it has used.
class Gardener {
public:
    Gardener(SceneObject& root, std::vector<Clearing> taken)
        : _root(root), _scenery(root.AddComponent<Scenery>()), _taken(std::move(taken)) {}

    void Lay(const Model& ground) {
        _scenery.Add(ground, {});
        for (const ModelPart& part : ground.Parts()) {
            if (part.shape.shape != ShapeKind::Path)
                continue;
            const auto point = [&](std::size_t i) {
                // A path's points are in its part's own space, and clearings are in the
                // landscape's.
                const Vector4 placed = part.toModel * Vector4{OnGround(part.shape.points[i]), 1};
                return Vector2{placed.x, placed.z};
            };
            // Each pair of neighbours becomes one clearing, with half the path's width to either
            // side: three points give two clearings, and a single point gives none.
            for (std::size_t i = 1; i < part.shape.points.size(); ++i)
                _taken.push_back({point(i - 1), point(i), part.shape.width / 2});
        }
    }

    void Place(const Decoration& row) {
        for (const float side : Sides(row.mirror))
            for (int i = 0; i < row.count; ++i) {
                // 0 for the first piece and 1 for the last, so a count of 5 gives 0, 0.25, 0.5,
                // 0.75 and 1. The max keeps a single piece from dividing by zero.
                const float along = static_cast<float>(i) / static_cast<float>(std::max(row.count - 1, 1));
                PlaceOne(row, Lerp(row.at, row.to.value_or(row.at), along) * Vector2{side, 1}, row.yaw * side);
            }
    }

    void Strew(const Scatter& scatter) {
        // Seeded by its own numbers, so that adding a line to the file doesn't reshuffle the others.
        const int seed = scatter.seed + RoundToInt(scatter.x.x * 7919 + scatter.z.x * 613 + scatter.room * 1000);
        RandomGenerator random{static_cast<std::uint64_t>(seed)};
        const auto within = [&](Vector2 range) { return random.Range(range.x, range.y); };

        // Both sides draw from the same sequence, so the far side gets a fresh scatter over the
        // mirrored rectangle, not a mirror image of the first.
        for (const float side : Sides(scatter.mirror))
            for (int placed = 0, tries = scatter.count * TRIES_PER_PIECE; placed < scatter.count && tries > 0;
                 --tries) {
                const Vector2 at{within(scatter.x) * side, within(scatter.z)};
                const float scale = within(scatter.scale);
                // Room grows with the piece: 0.3 at scale 1.1 asks for 0.33. With a room of 0 the
                // piece is neither tested nor remembered, so later ones may overlap it.
                if (scatter.room > 0 && !TryTake(at, scatter.room * scale))
                    continue;
                // Relies on `Check`, which demands a list that is not empty and holds no null.
                const Model& model = *Pick(scatter.models, random);
                const Skin* skin = Pick(scatter.skins, random);
                _scenery.Add(model, OnGround(at), within(scatter.yaw), Vector3{scale}, skin);
                ++placed;
            }
    }

private:
    void PlaceOne(const Decoration& item, Vector2 at, float yaw) {
        if (item.room > 0)
            _taken.push_back({.at = at, .room = item.room});
        if (item.effect)
            AddObject(item, at, yaw).AddComponent<ParticleSystem>({.effect = item.effect, .playsOnEnable = true});
        // A turning joint needs a renderer of its own to drive, so this piece can't join the
        // shared scenery.
        if (item.spin) {
            SceneObject& object = AddObject(item, at, yaw);
            auto& renderer = object.AddComponent<ModelRenderer>({.model = item.model, .skin = item.skin});
            object.AddComponent<Rotor>(renderer, *item.spin);
        } else if (item.model) {
            _scenery.Add(*item.model, OnGround(at), yaw, item.scale, item.skin);
        }
    }

    SceneObject& AddObject(const Decoration& item, Vector2 at, float yaw) {
        SceneObject& object = _root.AddChild("Decoration", OnGround(at));
        object.GetTransform().SetLocalRotation(AngleAxis(yaw, UP));
        object.GetTransform().SetLocalScale(item.scale);
        return object;
    }

    // Measures from the new centre to the edge of the taken ground, so two pieces with a room of
    // 0.3 end up with centres at least 0.6 apart. A refused piece leaves the list as it was.
    bool TryTake(Vector2 at, float room) {
        if (std::ranges::any_of(_taken, [&](const Clearing& other) { return other.DistanceTo(at) < room; }))
            return false;
        _taken.push_back({.at = at, .room = room});
        return true;
    }

    SceneObject& _root;
    Scenery& _scenery;
    std::vector<Clearing> _taken;
};

} // namespace

float Clearing::DistanceTo(Vector2 point) const {
    Vector2 nearest = at;
    // The dot product over the squared length is how far along the line the point lies. From (0,
    // 0) to (4, 0), the point (1, 2) gives 4 / 16 = 0.25, so the nearest spot is (1, 0) and the
    // distance is 2 less the room. Equal ends would divide by zero, and count as a single point.
    if (to && *to != at)
        nearest = Lerp(at, *to, glm::dot(point - at, *to - at) / SqrLength(*to - at));
    return glm::distance(point, nearest) - room;
}

void Decoration::Check(const JsonNode& node) const {
    Require(model || effect, node, "model", "is missing");
    // Without "to", a count of 3 would put three pieces on the same spot.
    Require(to ? count >= 2 : count == 1, node, "count", "must be at least 2 for a row, which needs \"to\"");
    Require(!spin || (model && model->FindJoint(Rotor::JOINT)), node, "spin", "needs a model with the joint rotor");
}

void Scatter::Check(const JsonNode& node) const {
    Require(!models.empty() && std::ranges::count(models, nullptr) == 0, node, "models", "must name some");
    Require(count >= 1 && count <= 1000, node, "count", "must be 1 to 1000");
    Require(scale.x > 0 && scale.y >= scale.x, node, "scale", "must be a range above 0");
}

void BuildLandscape(SceneObject& map, const Landscape& landscape, std::vector<Clearing> taken) {
    SceneObject& root = map.AddChild("Landscape");
    root.AddComponent<Lighting>(landscape.lighting);

    taken.insert(taken.end(), landscape.clearings.begin(), landscape.clearings.end());
    Gardener gardener{root, std::move(taken)};
    if (landscape.ground)
        gardener.Lay(*landscape.ground);
    for (const Decoration& decoration : landscape.decorations)
        gardener.Place(decoration);
    for (const Scatter& scatter : landscape.scatters)
        gardener.Strew(scatter);
}

} // namespace fenceline
