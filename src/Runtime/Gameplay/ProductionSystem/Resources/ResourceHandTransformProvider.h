#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

/// Poses the model of the `MineralResource` beside it for being carried.
class ResourceHandTransformProvider final : public Component {
public:
    struct Authored {
        Transform* model = nullptr;
        Vector3 handPosition;
        Vector3 handRotation; ///< Degrees.
    };
    explicit ResourceHandTransformProvider(Authored authored) : _authored(authored) {}

private:
    void OnCreate() override;
    void Pose(const Vector3& position, const Vector3& rotation) const;

    Authored _authored;
};

} // namespace fenceline
