#pragma once

#include "Runtime/Gameplay/Items/Weapon/DamageZones/DamageSphere.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/Flight.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/IBullet.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponSoundPlayer.h"
#include "Runtime/Services/Entities/ITickEntity.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class IUpdateService;
class IWeaponStatsModifierService;
class TrailRenderer;

/// A spinning blade. It glances off its first target and zig-zags on through the crowd, cutting each once, until its
/// time is up or it sticks in an obstacle.
class SawProjectile final : public Component,
                            public IBullet,
                            public ITickEntity,
                            public IPoolItem<SawProjectile>,
                            private WeaponSoundPlayer {
public:
    struct Authored {
        Transform* model = nullptr;     ///< Spins.
        Transform* modelView = nullptr; ///< Grows with the upgrade.
        float criticalDamageChance = 0.3f;
        float projectileRadiusBase = 0.3f;
        float lifeTime = 7;
        float rotateSpeed = 1000; ///< Degrees per second.
        LayerMask targetLayer;
        LayerMask obstacleLayer;
        TrailRenderer* trail = nullptr;
        WeaponSound sound; ///< Of each cut.
    };
    explicit SawProjectile(const Authored& authored) : WeaponSoundPlayer(authored.sound), _authored(authored) {}

    /// Each time it is taken from its pool.
    void Init(IObjectResolver& resolver);

    float Damage() const override { return _damage; }
    void SetDamage(float damage) override { _damage = damage; }
    LayerMask TargetLayer() const override { return _authored.targetLayer; }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) override;
    void PushSimple(const Vector3& endPoint, float speed, IDamageable*, ITarget* target) override;
    void PushAccuracy(const Vector3& endPoint, float speed, IDamageable* damageable, ITarget* target) override;

    int InstanceID() const override { return Object().Id(); }
    void OnUpdate() override;

private:
    void Move();
    void CheckHits();
    Task<> StickAsync();
    void Reclaim();

    Authored _authored;
    IUpdateService* _updateService = nullptr;
    IWeaponStatsModifierService* _weaponStatsService = nullptr;
    PiercingFlight _flight;
    DamageSphere _sphere;
    Vector3 _moveDirection;
    float _damage = 0;
    float _damageRadius = 0;
    bool _isFlying = false;
};

} // namespace fenceline
