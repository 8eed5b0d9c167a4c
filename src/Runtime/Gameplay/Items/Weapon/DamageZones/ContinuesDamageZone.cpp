/*
 * Sweeps a sphere along the muzzle's forward axis and damages what it meets that is an
 * `IDamageable`.
 */
#include "Runtime/Gameplay/Items/Weapon/DamageZones/ContinuesDamageZone.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"

namespace fenceline {

void ContinuesDamageZone::PerformAttack(float damage) {
    const Ray ray{_authored.weaponMuzzle->Position(), _authored.weaponMuzzle->Forward()};
    // The range is 0 until SetRangeDistance is called. Damage isn't shared out: a pulse of 3 that
    // meets two victims costs each of them 3.
    for (const RaycastHit& hit : Physics::SphereCast(ray, RayRadius(), _rangeDistance, _authored.targetLayer, _hits))
        if (auto* victim = hit.collider->Object().FindComponent<IDamageable>())
            victim->ApplyDamage(damage, hit.point);
}

} // namespace fenceline
