/*
 * Takes hits and turns the last one into one of two deaths. DieFalling plays an animation and
 * leaves the remains after a delay, while DieBreaking leaves them at once and hands the body to
 * the BodyDestructor. Both raise DieEvent first and lead to Reclaim in the end. AutoKill makes no
 * draw and breaks the body.
 */
#include "Runtime/Gameplay/Characters/Zombie.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/Characters/Destruction/BodyDestructor.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/SimpleWeaponBase.h"
#include "Runtime/Gameplay/VFX/DamageFlashVFX.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Services/Modifiers/IModifiersFactory.h"

namespace fenceline {
namespace {

constexpr float DEFAULT_CRITICAL_CHANCE = 0.1f;
// Seconds.
constexpr float BLEED_INTERVAL = 0.5f;
constexpr float FALL_TIME = 0.5f;
constexpr float SINK_TIME = 3;

} // namespace

void Zombie::ApplyDamage(float damage, const Vector3& hitPoint) {
    ApplyDamage(damage, hitPoint, DEFAULT_CRITICAL_CHANCE);
}

void Zombie::ApplyDamage(float damage, const Vector3& hitPoint, float criticalDamageChance) {
    // Before `PostInit` the spawner isn't listening, and would wait for ever for one that died unheard.
    if (!IsRunning())
        return;
    // This comes before the test for life, so a dead body that is still running bleeds but loses
    // no health. Hits at 0, 0.3 and 0.6 s bleed at the first and the third.
    if (_lastHitTimer <= 0) {
        _vfxSpawner->PlayAnyVfx(VFXType::BloodGreen, hitPoint, nullptr);
        _lastHitTimer = BLEED_INTERVAL;
    }
    // A hit after the killing one stops here, so the death below isn't run twice.
    if (!IsAlive())
        return;
    _hp.Damage(damage);
    _damageVFX.Play();
    if (IsAlive())
        return;

    DropWeapon();
    SetEnableCollider(false);
    StopMoveFull();
    // With a chance of 0.1, a draw of 0.05 breaks the body and a draw of 0.4 lets it fall.
    if (criticalDamageChance >= Random().Value())
        DieBreaking();
    else
        DieFalling();
}

void Zombie::TryAddDamageModifier(DamageModifierType modifierType, float damagePerSecond, float delay) {
    // The first modifier of a type keeps its damage and delay; later ones of that type are
    // ignored.
    if (!IsRunning() || _damageModifiers.contains(modifierType))
        return;
    auto& factory = _resolver->Resolve<IModifiersFactory>();
    _damageModifiers.emplace(modifierType,
                             factory.CreateDamageModifier(modifierType, *this, GetTransform(), damagePerSecond, delay));
}

void Zombie::AutoKill() {
    if (!IsAlive())
        return;
    _hp.Kill();
    SetWeapon(nullptr); // There is about to be no hand to hold it.
    DieBreaking();
}

void Zombie::DropWeapon() {
    if (!_weapon)
        return;
    // The weapon that falls is a second one, put where the first is. The held one goes back
    // through SetWeapon, which must come last because its position and transform are read before
    // that.
    SimpleWeaponBase& dropped = CreateWeapon();
    dropped.SetPosition(_weapon->MyPosition());
    dropped.StartAutoReclaimProcess(DROPPED_WEAPON_TIME);
    dropped.Drop(DropForce(_weapon->GetTransform()));
    SetWeapon(nullptr);
}

void Zombie::DieFalling() {
    DieEvent.Raise(*this);
    // The animation's last event starts the sinking.
    _characterAnimator->SetRndDie();
    AudioManager::Instance().PlayZombieDeath();
    StartTask(LeaveRemainsAsync(_killCts.Token()));
}

void Zombie::DieBreaking() {
    DieEvent.Raise(*this);
    LeaveRemains();
    AudioManager::Instance().PlayZombieSquash();
    _bodyDestructor->Destruct([this] { Reclaim(); });
}

Task<> Zombie::LeaveRemainsAsync(CancellationToken token) {
    co_await Delay(FALL_TIME, token);
    LeaveRemains();
}

void Zombie::LeaveRemains() {
    SpawnDieVfx(1);
    SpawnBloodVfx();
    SetActiveHpBar(false);
}

void Zombie::SpawnDieVfx(float heightAboveHips) const {
    _vfxSpawner->PlayAnyVfx(VFXType::ZombieDeath, HipPosition() + UP * heightAboveHips, nullptr);
}

void Zombie::SpawnBloodVfx() const { _vfxSpawner->PlayAnyVfx(VFXType::BloodPoolGreen, BloodPoolPosition(), nullptr); }

Task<> Zombie::SinkAsync(CancellationToken token) {
    _animationComponent.Animator->SetEnabled(false);
    co_await MoveBodyUnderground(token, SINK_TIME);
    // Comes after the wait, so the body is out of sight before the zombie is given back.
    Reclaim();
}

} // namespace fenceline
