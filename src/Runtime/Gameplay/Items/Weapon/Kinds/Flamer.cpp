#include "Runtime/Gameplay/Items/Weapon/Kinds/Flamer.h"

#include "Engine/Audio/SoundClip.h"
#include "Engine/Core/Time.h"
#include "Runtime/Services/Entities/IUpdateService.h"

namespace fenceline {

namespace {

// Scales of the flame effect.
constexpr float UNLIT = 0.02f;
constexpr float PILOT_LIGHT = 0.15f;
constexpr float FULL_JET = 1;
constexpr float SCALE_SPEED = 30;

} // namespace

void Flamer::Init(IObjectResolver& resolver) {
    WeaponBase::Init(resolver);
    _updateService = &resolver.Resolve<IUpdateService>();
    _updateService->AddUpdate(_ticker);
    _zone.SetRangeDistance(CurrentStats().AttackRange);
    _targetScale = UNLIT;
    _flameVfx.SetLocalScale(UNLIT);
    _flameVfx.Object().SetActive(true);
}

void Flamer::Reclaim() {
    _updateService->RemoveUpdate(_ticker);
    _flameVfx.Object().SetActive(false);
    Stop();
    WeaponBase::Reclaim();
}

void Flamer::PerformAttack(const Vector3&) {
    AnyAttackEvent.Raise(*this);
    if (!IsHasAmmo())
        SpendClip();
    _targetScale = FULL_JET;
    _isCanAttack = true;
    if (PlayingClip() && Time::UnscaledNow() >= _roarEnd) {
        PlaySound(PlayingClip());
        _roarEnd = Time::UnscaledNow() + PlayingClip()->Length();
    }
}

void Flamer::Tick() {
    const float deltaTime = Time::DeltaTime();
    _flameVfx.SetLocalScale(MoveTowards(_flameVfx.LocalScale(), Vector3{_targetScale}, SCALE_SPEED * deltaTime));
    if (!_isCanAttack)
        return;
    if (!IsHasAmmo()) {
        Stop();
        return;
    }
    _zone.PerformAttack(std::max(std::numeric_limits<float>::denorm_min(), GetDamage() * deltaTime));
    SetAmmo(Ammo() - deltaTime);
    // A clip is spent as the tank runs dry, not at the next attack as with the guns: a survivor never attacks with an
    // empty weapon, but fetches ammunition or drops it, so a clip counted then would never be counted at all and the
    // flamer would never wear out.
    if (!IsHasAmmo())
        SpendClip();
}

void Flamer::Stop() {
    _targetScale = PILOT_LIGHT;
    _isCanAttack = false;
}

} // namespace fenceline
