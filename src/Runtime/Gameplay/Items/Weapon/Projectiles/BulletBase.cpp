/*
 * Moves a projectile to an end point frame by frame, damages the victim it was given, and ends the
 * flight. `Init` comes first, since it finds the update service, then the pose, then a push, which
 * registers for updates. `OnUpdate` runs `Fly` until arrival, and `Reclaim` unregisters and leaves
 * the rest to the kind's `OnReclaim`.
 */
#include "Runtime/Gameplay/Items/Weapon/Projectiles/BulletBase.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Runtime/Services/Entities/IUpdateService.h"

namespace fenceline {

void BulletBase::Init(IObjectResolver& resolver) {
    _resolver = &resolver;
    if (!_updateService)
        _updateService = &resolver.Resolve<IUpdateService>();
    if (_authored.trailParticles)
        _authored.trailParticles->SetActive(true);
    if (_authored.trail)
        _authored.trail->Clear();
}

void BulletBase::Reclaim() {
    _damageableTarget = {};
    _curTarget = {};
    _isCanUpdate = false;
    // Comes before `OnReclaim`, which may hand the object back to its pool at once.
    _updateService->RemoveUpdate(*this);
    OnReclaim();
}

void BulletBase::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    GetTransform().SetPose(position, rotation);
}

void BulletBase::PushSimple(const Vector3& endPoint, float speed, IDamageable* damageable, ITarget* target) {
    Push(Mode::Simple, endPoint, speed, damageable, target);
}

void BulletBase::PushAccuracy(const Vector3& endPoint, float speed, IDamageable* damageable, ITarget* target) {
    Push(Mode::Accuracy, endPoint, speed, damageable, target);
}

void BulletBase::Push(Mode mode, const Vector3& endPoint, float speed, IDamageable* damageable, ITarget* target) {
    // The flight starts from the present pose, so the position has to be set before the push.
    const Vector3 start = GetTransform().Position();
    _currentMode = mode;
    _damageableTarget = damageable;
    _curTarget = target;
    _destination = {start, endPoint, speed, SqrLength(endPoint - start)};
    _isCanUpdate = true;
    _updateService->AddUpdate(*this);
    OnPush(_destination, target);
}

void BulletBase::OnUpdate() {
    if (_isCanUpdate)
        Fly();
}

void BulletBase::Fly() {
    const bool hasArrived = _currentMode == Mode::Simple ? FlyStraight() : FlyHoming();
    if (!hasArrived)
        return;
    // Damage comes before `Reclaim`, which clears the victim. Without a victim the flight just
    // ends.
    if (_damageableTarget) {
        PlaySound(PlayingClip());
        _damageableTarget->ApplyDamage(_damage, GetTransform().Position(), CriticalDamageChance());
    }
    Reclaim();
}

bool BulletBase::FlyStraight() {
    const Vector3 position =
        MoveTowards(GetTransform().Position(), _destination.EndPoint, _destination.Speed * Time::DeltaTime());
    GetTransform().SetPosition(position);
    // Measures the way flown, not the way left: over 10 units it arrives once the square passes
    // 100 - 0.1 = 99.9, at about 9.995. An end point nearer than about 0.316 counts as reached in
    // the first frame.
    return SqrLength(position - _destination.StartPoint) > _destination.MaxSqDistance - MIN_DIST_TO_TARGET;
}

bool BulletBase::FlyHoming() {
    // Once the target is dead or gone, the projectile flies on to the last place it was seen.
    if (_curTarget && _curTarget->IsAlive())
        _destination.EndPoint = _curTarget->MyPosition();
    return FlyToward(GetTransform(), _destination.EndPoint, _destination.Speed);
}

} // namespace fenceline
