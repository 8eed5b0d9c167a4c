/*
 * Flies an arrow either as an ordinary bullet or, with the upgrade, through one victim after
 * another. Init settles the mode, and OnPush starts the flight and restores full damage. In
 * piercing mode Fly moves the arrow and CheckHits deals the damage, while only age ends the
 * flight.
 */
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ArrowProjectile.h"

#include "Runtime/Gameplay/Items/Weapon/IWeaponStatsModifierService.h"

namespace fenceline {

namespace {

constexpr float DAMAGE_LOST_PER_HIT = 0.2f;
constexpr float LEAST_DAMAGE = 0.1f;

} // namespace

void ArrowProjectile::Init(IObjectResolver& resolver) {
    BulletBase::Init(resolver);
    _isPiercing = resolver.Resolve<IWeaponStatsModifierService>().IsCanActiveCrossbowPiercingArrowMode();
}

void ArrowProjectile::OnPush(const ProjectileDestinationPoint& destination, ITarget* target) {
    _flight.Begin(destination.StartPoint, destination.EndPoint, destination.Speed, target, _lifeTime);
    // Reset at each push, or a reused arrow would start with what its last flight left.
    _runningDamage = Damage();
}

void ArrowProjectile::Fly() {
    if (!_isPiercing) {
        BulletBase::Fly();
        return;
    }

    Transform& transform = GetTransform();
    if (!_flight.IsApproaching()) {
        transform.LookAt(transform.Position() + _flight.HeadingTo(transform.Position()));
        transform.SetPosition(transform.Position() + transform.Forward() * _flight.Stride());
        CheckHits();
    } else if (_flight.Approach(transform)) {
        // During the approach hits are checked only once Approach reports true, and before
        // EndApproach changes the state of the flight.
        CheckHits();
        _flight.EndApproach();
    }
    if (_flight.Age())
        Reclaim();
}

void ArrowProjectile::CheckHits() {
    if (!_flight.IsHitCheckDue())
        return;
    const Vector3 position = GetTransform().Position();
    _sphere.ForEachVictim(position, _damageRadius, TargetLayer(), [&](IDamageable& victim, const Vector3&) {
        // A victim that is refused here costs the arrow none of its damage.
        if (!_flight.TryHit(victim))
            return;
        // Losing a fifth at a time never brings a positive damage to 0, so this serves an arrow
        // that is pushed with none.
        if (_runningDamage <= 0)
            _runningDamage = LEAST_DAMAGE;
        victim.ApplyDamage(_runningDamage, position, CriticalDamageChance());
        // From 10, the next victims take 8 and then 6.4.
        _runningDamage -= _runningDamage * DAMAGE_LOST_PER_HIT;
    });
}

} // namespace fenceline
