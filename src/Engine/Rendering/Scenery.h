#pragma once

#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Skin.h"
#include "Engine/Rendering/Stage.h"

namespace fenceline {

/// Any number of models that never move, without a scene object for each. Those off the screen cost next to nothing.
class Scenery final : public Staged<Scenery, &Stage::sceneries> {
public:
    struct Item {
        const Model* model;
        const Skin* skin;
        Matrix4 toWorld;
    };

    /// The pose is in world space.
    void Add(const Model& model, const Vector3& position, float yaw = 0, const Vector3& scale = Vector3{1},
             const Skin* skin = nullptr) {
        _items.push_back({&model, skin, Compose(position, AngleAxis(yaw, UP), scale)});
    }

    const std::vector<Item>& Items() const { return _items; }

private:
    std::vector<Item> _items;
};

} // namespace fenceline
