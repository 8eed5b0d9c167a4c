/*
 * Flight steps for projectiles that move themselves. `FlyToward` serves any homing flight, while
 * `PiercingFlight` keeps the state of one flight, which `Begin` resets in full so that a pooled
 * owner can reuse it.
 */
#include "Runtime/Gameplay/Items/Weapon/Projectiles/Flight.h"

#include "Engine/Core/Time.h"

namespace fenceline {

bool FlyToward(Transform& projectile, const Vector3& point, float speed) {
    projectile.LookAt(point);
    const Vector3 position = MoveTowards(projectile.Position(), point, speed * Time::DeltaTime());
    projectile.SetPosition(position);
    // The limit is squared, so arrival is within about 0.316 units.
    return SqrLength(point - position) < MIN_DIST_TO_TARGET;
}

void PiercingFlight::Begin(const Vector3& start, const Vector3& end, float speed, ITarget* target, float lifeTime) {
    _start = start;
    _end = end;
    _speed = speed;
    _lifeTimer = lifeTime;
    _target = target;
    _victims.clear();
    _isApproaching = true;
    _isHitCheckDue = true;
}

bool PiercingFlight::Approach(Transform& projectile) {
    if (_target && _target->IsAlive()) {
        const Vector3 position = _target->MyPosition();
        // Follows the target on the level only: with an end height of 1, a target at (4, 0, 7)
        // gives (4, 1, 7).
        _end = {position.x, _end.y, position.z};
    }
    return FlyToward(projectile, _end, _speed);
}

Vector3 PiercingFlight::HeadingTo(const Vector3& point) const {
    return Normalized(Vector3{point.x - _start.x, 0, point.z - _start.z});
}

float PiercingFlight::Stride() const { return _speed * Time::DeltaTime(); }

bool PiercingFlight::TryHit(IDamageable& victim) {
    if (std::ranges::find(_victims, &victim, &Handle<IDamageable>::Get) != _victims.end())
        return false;
    _victims.emplace_back(&victim);
    // Without a target, `Approach` keeps the last end point.
    _target = {};
    return true;
}

bool PiercingFlight::Age() {
    _lifeTimer -= Time::DeltaTime();
    return _lifeTimer <= 0;
}

} // namespace fenceline
