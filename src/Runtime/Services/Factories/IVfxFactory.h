#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class IVfxItem;
class Transform;
enum class VFXType;

/// Particle effects, pooled. With no parent an effect goes to the scene root.
class IVfxFactory {
public:
    virtual ~IVfxFactory() = default;

    virtual IVfxItem& Get(VFXType type, const Vector3& position, const Quaternion& rotation, Transform* parent) = 0;
};

} // namespace fenceline
