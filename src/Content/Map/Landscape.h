#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/ParticleEffect.h"
#include "Engine/Rendering/Skin.h"

namespace fenceline {

/// Ground that scatters keep off: all that is within `room` of the line from `at` to `to`. Points are x and z.
struct Clearing {
    Vector2 at;
    std::optional<Vector2> to;
    float room = 0.8f;

    float DistanceTo(Vector2 point) const; ///< Negative inside.
};
BOOST_DESCRIBE_STRUCT(Clearing, (), (at, to, room))

/// A piece of scenery placed by hand, or a row of them from `at` to `to`.
struct Decoration : Clearing {
    const Model* model = nullptr;
    const Skin* skin = nullptr;
    const ParticleEffect* effect = nullptr;
    int count = 1;
    float yaw = 0;
    Vector3 scale{1};
    std::optional<Vector3> spin; ///< Degrees per second of the model's joint `rotor`.
    bool mirror = false;         ///< The same again on the other side of x = 0.

    void Check(const JsonNode& node) const;
};
BOOST_DESCRIBE_STRUCT(Decoration, (Clearing), (model, skin, effect, count, yaw, scale, spin, mirror))

/// Pieces strewn over a rectangle, each turned anyhow. Those that find no room are left out.
struct Scatter {
    std::vector<const Model*> models; ///< Each piece is one of these, in one of the skins; null is the model's own.
    std::vector<const Skin*> skins;
    Vector2 x; ///< The least and the most, as are the next three.
    Vector2 z;
    Vector2 scale{0.85f, 1.15f};
    Vector2 yaw{0, 360};
    int count = 1;
    float room = 0.3f;   ///< A piece's radius at scale 1. With 0 it goes anywhere, paths included.
    bool mirror = false; ///< As many again on the other side of x = 0.
    int seed = 0;

    void Check(const JsonNode& node) const;
};
BOOST_DESCRIBE_STRUCT(Scatter, (), (models, skins, x, z, scale, yaw, count, room, mirror, seed))

/// What is only looked at in a location: its light, its ground and its scenery. None of it stops a walker or a shot.
struct Landscape {
    static constexpr std::string_view FOLDER = "locations";

    Lighting::Authored lighting;
    const Model* ground = nullptr; ///< Flat shapes. Scatters keep off its paths.
    std::vector<Clearing> clearings;
    std::vector<Decoration> decorations;
    std::vector<Scatter> scatters; ///< Earlier ones have the first choice of ground.
};
BOOST_DESCRIBE_STRUCT(Landscape, (), (lighting, ground, clearings, decorations, scatters))

/// `taken` is the ground that the game itself stands on.
void BuildLandscape(SceneObject& map, const Landscape& landscape, std::vector<Clearing> taken);

} // namespace fenceline
