#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

/// Cuts a hole in the walkable ground while it is enabled and carving. The hole follows the object's position and
/// heading but not its scale, so that a pop-in doesn't rebuild the mesh on every frame.
class NavObstacle final : public Component {
public:
    struct Authored {
        Vector3 center;
        Vector3 size{1};  ///< Of a box; its height doesn't matter.
        float radius = 0; ///< Above 0, the obstacle is round and `size` is not used.
        bool isCarving = true;
    };

    explicit NavObstacle(Authored authored) : _authored(authored) {}

    const Authored& Shape() const { return _authored; }
    bool IsCarving() const { return _authored.isCarving; }
    void SetCarving(bool isCarving);

private:
    void OnEnable() override;
    void OnDisable() override;

    Authored _authored;
};

} // namespace fenceline
