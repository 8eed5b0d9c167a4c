#pragma once

#include "Runtime/Gameplay/Items/Weapon/Projectiles/ProjectileBase.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// An ejected cartridge case, which lies where it fell for a while.
class ShellCasing final : public ProjectileBase, public IPoolItem<ShellCasing> {
public:
    struct Authored {
        ProjectileBase::Authored projectile;
        float autoDestroyTime = 3; ///< Seconds from its disposal.
    };
    explicit ShellCasing(const Authored& authored)
        : ProjectileBase(authored.projectile), _autoDestroyTime(authored.autoDestroyTime) {}

    LayerMask TargetLayer() const override { return {}; }

private:
    void OnProjectileDispose() override;
    Task<> LingerAsync();

    float _autoDestroyTime;
};

} // namespace fenceline
