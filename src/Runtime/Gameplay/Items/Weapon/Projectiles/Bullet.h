/*
 * A pooled `BulletBase` that keeps the base flight and overrides only its end, returning to the
 * pool a frame later.
 */
#pragma once

#include "Runtime/Gameplay/Items/Weapon/Projectiles/BulletBase.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// The shot of a firearm.
class Bullet final : public BulletBase, public IPoolItem<Bullet> {
public:
    explicit Bullet(const Authored& authored) : BulletBase(authored) {}

private:
    void OnReclaim() override;
    Task<> ReturnNextFrameAsync();
};

} // namespace fenceline
