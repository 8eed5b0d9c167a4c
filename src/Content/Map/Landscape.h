#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Skin.h"

namespace fenceline {

/// One piece of scenery.
struct Decoration {
    const Model* model = nullptr;
    const Skin* skin = nullptr;
    Vector2 at; ///< x and z.
    float yaw = 0;
    Vector3 scale{1};

    void Check(const JsonNode& node) const { Require(model != nullptr, node, "model", "is missing"); }
};
BOOST_DESCRIBE_STRUCT(Decoration, (), (model, skin, at, yaw, scale))

/// What is only looked at in a location: its light, its ground and its scenery.
struct Landscape {
    static constexpr std::string_view FOLDER = "locations";

    Lighting::Authored lighting;
    std::vector<Decoration> decorations;
};
BOOST_DESCRIBE_STRUCT(Landscape, (), (lighting, decorations))

void BuildLandscape(SceneObject& map, const Landscape& landscape);

} // namespace fenceline
