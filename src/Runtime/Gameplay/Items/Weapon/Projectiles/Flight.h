#pragma once

#include "Engine/Scene/Handle.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"

namespace fenceline {

/// The squared distance within which a projectile has arrived.
inline constexpr float MIN_DIST_TO_TARGET = 0.1f;

/// One frame of flight: faces the point and moves toward it, never past it. True on arrival.
bool FlyToward(Transform& projectile, const Vector3& point, float speed);

/// What a piercing arrow and a saw blade share: a level approach to the first target, a time limit, and a memory of
/// who has been hit.
class PiercingFlight {
public:
    void Begin(const Vector3& start, const Vector3& end, float speed, ITarget* target, float lifeTime);

    bool IsApproaching() const { return _isApproaching; }
    /// One frame toward the first target, at the end point's height. True on arrival.
    bool Approach(Transform& projectile);
    /// From here on the projectile flies straight.
    void EndApproach() { _isApproaching = false; }
    /// The level unit vector from the start to `point`.
    Vector3 HeadingTo(const Vector3& point) const;
    Vector3 EndPoint() const { return _end; }
    /// This frame's distance.
    float Stride() const;

    /// True on every second call, which halves the queries. The first counts: an arrow makes it at its target, and is
    /// past that by the second when frames are long.
    bool IsHitCheckDue() { return std::exchange(_isHitCheckDue, !_isHitCheckDue); }
    /// False for someone already hit on this flight. The first hit ends the homing.
    bool TryHit(IDamageable& victim);

    /// Counts down one frame; true once the life time has run out.
    bool Age();

private:
    Vector3 _start;
    Vector3 _end;
    float _speed = 0;
    float _lifeTimer = 0;
    Handle<ITarget> _target;
    std::vector<Handle<IDamageable>> _victims;
    bool _isApproaching = false;
    bool _isHitCheckDue = false;
};

} // namespace fenceline
