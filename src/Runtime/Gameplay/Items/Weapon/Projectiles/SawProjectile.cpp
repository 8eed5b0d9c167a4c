/*
 * Flies a saw blade in two phases: an approach to the first target, then straight lines that are
 * mirrored in x whenever something is met. `Init` registers for updates, but nothing moves until a
 * push sets `_isFlying`. Each frame moves, spins, checks hits and ages the blade; `PiercingFlight`
 * holds the phase, the victims and the time left.
 */
#include "Runtime/Gameplay/Items/Weapon/Projectiles/SawProjectile.h"

#include "Engine/Core/Waits.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Runtime/Gameplay/Items/Weapon/IWeaponStatsModifierService.h"
#include "Runtime/Services/Entities/IUpdateService.h"

namespace fenceline {

namespace {

constexpr float STUCK_TIME = 2;

} // namespace

void SawProjectile::Init(IObjectResolver& resolver) {
    if (!_updateService) {
        _updateService = &resolver.Resolve<IUpdateService>();
        _weaponStatsService = &resolver.Resolve<IWeaponStatsModifierService>();
    }
    _updateService->AddUpdate(*this);
    _authored.model->SetLocalRotation({});
    if (_authored.trail)
        _authored.trail->Clear();
}

void SawProjectile::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    GetTransform().SetPose(position, rotation);
}

void SawProjectile::PushSimple(const Vector3& endPoint, float speed, IDamageable*, ITarget* target) {
    _flight.Begin(GetTransform().Position(), endPoint, speed, target, _authored.lifeTime);
    _isFlying = true;

    const float base = _authored.projectileRadiusBase;
    _damageRadius = _weaponStatsService->TryModifierSawProjectileSize(base);
    // The model grows by the added radius: from 0.3 to 0.5 the scale is 0.5 - 0.3 + 1 = 1.2.
    if (_damageRadius > base)
        _authored.modelView->SetLocalScale(_damageRadius - base + 1);
}

void SawProjectile::PushAccuracy(const Vector3& endPoint, float speed, IDamageable* damageable, ITarget* target) {
    // The same flight, since the approach homes in either case.
    PushSimple(endPoint, speed, damageable, target);
}

void SawProjectile::OnUpdate() {
    if (!_isFlying)
        return;
    Move();
    Transform& model = *_authored.model;
    // Only the model spins, so the blade's own transform stays free for steering.
    model.SetLocalRotation(model.LocalRotation() * AngleAxis(_authored.rotateSpeed * Time::DeltaTime(), UP));
    CheckHits();
    if (_flight.Age())
        Reclaim();
}

void SawProjectile::Move() {
    Transform& transform = GetTransform();
    if (!_flight.IsApproaching()) {
        transform.SetPosition(transform.Position() + _moveDirection * _flight.Stride());
        CheckHits();
    } else if (_flight.Approach(transform)) {
        // Called while still approaching, so that this check does not mirror a direction that is
        // only set below.
        CheckHits();
        _moveDirection = _flight.HeadingTo(_flight.EndPoint());
        // Glances off the first target: a heading of (0.6, 0, 0.8) becomes (-0.6, 0, 0.8).
        _moveDirection.x = -_moveDirection.x;
        _flight.EndApproach();
    }
}

void SawProjectile::CheckHits() {
    // Straight flight calls this twice a frame and so queries once; the approach calls it once and
    // queries every second frame.
    if (!_flight.IsHitCheckDue())
        return;
    const Vector3 position = GetTransform().Position();
    const std::span<Collider*> met = _sphere.Overlap(position, _damageRadius, TargetLayer());
    // Someone already cut still turns the blade, though `TryHit` spares them further damage.
    if (!met.empty() && !_flight.IsApproaching())
        _moveDirection.x = -_moveDirection.x;
    for (const Collider* collider : met) {
        if (auto* victim = collider->Object().FindComponent<IDamageable>(); victim && _flight.TryHit(*victim)) {
            victim->ApplyDamage(_damage, position, _authored.criticalDamageChance);
            PlaySound(PlayingClip());
        }
    }
    if (!_sphere.Overlap(position, _damageRadius, _authored.obstacleLayer).empty())
        StartRoutine(StickAsync());
}

Task<> SawProjectile::StickAsync() {
    // `OnUpdate` now returns early, so the blade rests in the obstacle until the delay ends.
    _isFlying = false;
    co_await Delay(STUCK_TIME);
    Reclaim();
}

void SawProjectile::Reclaim() {
    _isFlying = false;
    _updateService->RemoveUpdate(*this);
    ReturnToPool();
}

} // namespace fenceline
