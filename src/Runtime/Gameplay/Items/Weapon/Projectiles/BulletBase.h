#pragma once

#include "Runtime/Gameplay/Items/Weapon/Projectiles/Flight.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/IBullet.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponSoundPlayer.h"
#include "Runtime/Services/Entities/ITickEntity.h"

namespace fenceline {

class IUpdateService;
class TrailRenderer;

struct ProjectileDestinationPoint {
    Vector3 StartPoint;
    Vector3 EndPoint;
    float Speed = 0;
    float MaxSqDistance = 0; ///< From the start to the end, squared.
};

/// A projectile that flies to an end point and hurts the one it was meant for when it gets there.
class BulletBase : public Component, public IBullet, public ITickEntity, public WeaponSoundPlayer {
public:
    struct Authored {
        LayerMask targetLayer;
        float criticalDamageChance = 0.3f;
        WeaponSound sound; ///< Of the hit.
        SceneObject* trailParticles = nullptr;
        TrailRenderer* trail = nullptr;
    };

    /// Each time it is taken from its pool.
    virtual void Init(IObjectResolver& resolver);
    /// Ends the flight where it is.
    void Reclaim();

    float Damage() const final { return _damage; }
    void SetDamage(float damage) final { _damage = damage; }
    LayerMask TargetLayer() const final { return _authored.targetLayer; }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) final;
    void PushSimple(const Vector3& endPoint, float speed, IDamageable* damageable, ITarget* target) final;
    void PushAccuracy(const Vector3& endPoint, float speed, IDamageable* damageable, ITarget* target) final;

    int InstanceID() const final { return Object().Id(); }
    void OnUpdate() final;

protected:
    enum class Mode { Simple, Accuracy };

    explicit BulletBase(const Authored& authored) : WeaponSoundPlayer(authored.sound), _authored(authored) {}

    virtual void OnPush(const ProjectileDestinationPoint&, ITarget* /*target*/) {}
    /// One frame of the flight.
    virtual void Fly();
    /// The flight is over: does what the kind does at the end, and goes back to the pool.
    virtual void OnReclaim() = 0;

    IObjectResolver& Resolver() const { return *_resolver; }
    float CriticalDamageChance() const { return _authored.criticalDamageChance; }

private:
    void Push(Mode mode, const Vector3& endPoint, float speed, IDamageable* damageable, ITarget* target);
    bool FlyStraight();
    bool FlyHoming();

    Authored _authored;
    IObjectResolver* _resolver = nullptr;
    IUpdateService* _updateService = nullptr;
    ProjectileDestinationPoint _destination;
    Handle<IDamageable> _damageableTarget;
    Handle<ITarget> _curTarget;
    float _damage = 0;
    Mode _currentMode = Mode::Simple;
    bool _isCanUpdate = false;
};

} // namespace fenceline
