/*
 * Spins the axe's model while BulletBase moves the projectile, and resets the model before it goes
 * back to the pool.
 */
#include "Runtime/Gameplay/Items/Weapon/Projectiles/AxeProjectile.h"

#include "Engine/Core/Time.h"

namespace fenceline {

void AxeProjectile::Init(IObjectResolver& resolver) {
    BulletBase::Init(resolver);
    _model.SetLocalRotation({});
}

void AxeProjectile::Fly() {
    // Scaled by frame time, so the spin doesn't depend on the frame rate.
    _model.SetLocalRotation(_model.LocalRotation() * AngleAxis(_rotateSpeed * Time::DeltaTime(), RIGHT));
    BulletBase::Fly();
}

void AxeProjectile::OnReclaim() {
    _model.SetLocalRotation({});
    ReturnToPool();
}

} // namespace fenceline
