/*
 * Turns a stone's collision into damage for the victims in a sphere around the stone.
 */
#include "Runtime/Gameplay/Items/SimpleWeapon/StoneProjectile.h"

namespace fenceline {

void StoneProjectile::Init(IObjectResolver& resolver) {
    ProjectileBase::Init(resolver);
    // Set again at each take from the pool, after the base has been initialised.
    SetDamage(_damage);
}

void StoneProjectile::OnAnyCollision(const Collision& collision) {
    // Half the width of the collider's bounds: a stone 0.4 wide hurts within 0.2 of its centre.
    const float radius = GetCollider().GetBounds().extents.x;
    _sphere.ForEachVictim(GetTransform().Position(), radius, _targetLayerMask,
                          [&](IDamageable& victim, const Vector3&) {
                              victim.ApplyDamage(CurrentDamage() * DamageMultiplier(), collision.point);
                          });
    PlaySound(PlayingClip());
}

} // namespace fenceline
