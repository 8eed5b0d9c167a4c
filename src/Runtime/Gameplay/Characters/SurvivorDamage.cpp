/*
 * Takes a survivor from a hit to its removal. An ordinary hit that empties the health stops
 * movement, starts a random death animation and drops the weapon; the body is reclaimed only
 * later, at the end of `KillAsync`. Being turned into a zombie skips that path and reclaims the
 * survivor at once.
 */
#include "Runtime/Gameplay/Characters/Survivor.h"

#include "Engine/Animation/Animator.h"
#include "Runtime/Gameplay/VFX/DamageFlashVFX.h"
#include "Runtime/Gameplay/VFX/DeathMeshVfx.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"

namespace fenceline {

void Survivor::ApplyDamage(float damage, const Vector3& hitPoint) {
    if (_isImmortal)
        return;
    PlayVfx(VFXType::BloodRed, hitPoint);
    // A body still playing its death animation bleeds when hit, but loses no more health and
    // doesn't start dying again.
    if (IsAlive()) {
        for (DamageFlashVFX* flash : _damageFlashVFXCollection)
            flash->Play();
        _hp.Damage(damage);
        if (!IsAlive()) {
            // The animation's last event starts `KillAsync`.
            StopMoveFull();
            _viewProvider.ResetAllWeight();
            _characterAnimator->SetRndDie();
            TryDropWeapon();
        }
    }
    // Last, so that the customer slot it stands at sees whether the hit has killed it.
    OnDieOrStunEvent.Raise(*this);
}

void Survivor::ApplySpecialDamage(SpecialAttackType type, float) {
    if (_isImmortal || type != SpecialAttackType::TurningIntoZombies || !IsAlive())
        return;
    const Vector3 chest = MyPosition() + UP;
    TryDropWeapon();
    PlayVfx(VFXType::BloodRed, chest);
    TurnedOnZombieEvent.Raise(*this);
    PlayVfx(VFXType::TurnedIntoZombie, chest);
    Reclaim();
}

Task<> Survivor::KillAsync(CancellationToken token) {
    OnLeftBattleFieldEvent.Raise(*this, true);
    _animationComponent.Animator->SetEnabled(false);
    SetActiveHpBar(false);
    PlayVfx(VFXType::BloodPoolRed, BloodPoolPosition());
    for (DeathMeshVfx* fade : _deathVfxCollection)
        fade->Play();
    // The first effect's duration times this step, and `at(0)` throws on an empty collection, so a
    // survivor needs at least one death effect.
    co_await MoveBodyUnderground(token, _deathVfxCollection.at(0)->VfxDuration());
    PlayVfx(VFXType::HumanDeath, HipPosition() + UP * 2.0f);
    Reclaim();
}

void Survivor::PlayVfx(VFXType type, const Vector3& position) const {
    _resolver->Resolve<IVfxSpawner>().PlayAnyVfx(type, position, nullptr);
}

} // namespace fenceline
