/*
 * Throws each weapon's projectile through its pusher: grenade and Molotov at the given position,
 * the axe at the current target.
 */
#include "Runtime/Gameplay/Items/Weapon/Kinds/ThrowingWeapons.h"

#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void Grenade::OnPerformAttack(const Vector3& targetPosition) {
    _pusher.PerformAttack(Spawner<&IItemGenerator::CreateGrenadeProjectile>(), targetPosition);
}

void MolotovCocktail::OnPerformAttack(const Vector3& targetPosition) {
    _pusher.PerformAttack(Spawner<&IItemGenerator::CreateMolotovProjectile>(), targetPosition);
}

void Axe::OnPerformAttack(const Vector3& targetPosition) {
    // Aims half a unit above the given position: for a height of 0, at 0.5.
    _pusher.Muzzle().LookAt(targetPosition + UP * 0.5f);
    _pusher.PerformAttackAccuracy(Spawner<&IItemGenerator::CreateAxeProjectile>(), CurrentTarget());
    // Comes last, because the throw above still reads CurrentTarget().
    SetTarget(nullptr);
}

} // namespace fenceline
