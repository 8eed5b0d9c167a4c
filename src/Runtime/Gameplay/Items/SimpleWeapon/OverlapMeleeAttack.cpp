/*
 * Carries out the two melee attacks on what a sphere around the attack point touches: the blow
 * damages all it can, the bite stops at a limit.
 */
#include "Runtime/Gameplay/Items/SimpleWeapon/OverlapMeleeAttack.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"

namespace fenceline {

// The hits go into the member buffer, so a span is good only until the next call.
std::span<Collider*> MeleeAttackBase::Overlap() {
    return Physics::OverlapSphere(AttackPoint()->Position(), Radius(), _authored.mask, _buffer);
}

void OverlapMeleeAttack::PerformAttack() {
    for (const Collider* collider : Overlap())
        if (auto* victim = collider->Object().FindComponent<IDamageable>())
            victim->ApplyDamage(Damage(), AttackPoint()->Position());
}

void SpecialOverlapMeleeAttack::PerformAttack() {
    int bitten = 0;
    for (const Collider* collider : Overlap()) {
        if (auto* victim = collider->Object().FindComponent<ISpecialAttackTarget>()) {
            victim->ApplySpecialDamage(_attackType, Damage());
            // Colliders without a target don't use up the limit. At a limit of 1 the first target
            // found ends the attack.
            if (++bitten >= _maxTargetsPerAttack)
                return;
        }
    }
}

} // namespace fenceline
