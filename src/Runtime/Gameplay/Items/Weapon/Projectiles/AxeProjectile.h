/*
 * A pooled projectile on top of `BulletBase` that brings its own frame step and end of flight, and
 * holds the transform and speed for its spin.
 */
#pragma once

#include "Runtime/Gameplay/Items/Weapon/Projectiles/BulletBase.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class AxeProjectile final : public BulletBase, public IPoolItem<AxeProjectile> {
public:
    struct Authored {
        BulletBase::Authored bullet;
        Transform* model = nullptr;
        float rotateSpeed = 1000; ///< Degrees per second, head over heels.
    };
    // `model` is dereferenced here, so it has to be set, though it defaults to null.
    explicit AxeProjectile(const Authored& authored)
        : BulletBase(authored.bullet), _model(*authored.model), _rotateSpeed(authored.rotateSpeed) {}

    void Init(IObjectResolver& resolver) override;

private:
    void Fly() override;
    void OnReclaim() override;

    Transform& _model;
    float _rotateSpeed;
};

} // namespace fenceline
