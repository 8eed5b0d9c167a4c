#pragma once

#include "Engine/Physics/Collider.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/IProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponSoundPlayer.h"
#include "Runtime/Gameplay/VFX/VFXType.h"
#include <optional>

namespace fenceline {

class IDamageable;

enum class ProjectileDisposeType {
    OnAnyCollision,
    OnTargetCollision, ///< With something that can be damaged.
    Manual,            ///< Only by its own logic.
};

/// A projectile that physics flies and that acts on its contacts. Its object has a rigid body and a collider.
class ProjectileBase : public Component, public IProjectile, public ICollisionListener, public WeaponSoundPlayer {
public:
    struct Authored {
        ProjectileDisposeType disposeType = ProjectileDisposeType::OnAnyCollision;
        std::optional<VFXType> disposeVfxType;
        bool isNotDamageableProjectile = false; ///< Keeps `OnTargetCollision` from being called.
        Vector3 spin;                           ///< Radians per second about its own axes, as it leaves the hand.
        WeaponSound sound;
    };

    /// Each time it is taken from its pool.
    virtual void Init(IObjectResolver& resolver);

    Vector3 Forward() const final { return GetTransform().Forward(); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) final;
    void PushByPhysics(const Vector3& force, ForceMode forceMode) final;
    /// For a kind that makes its own way to an end point.
    virtual void Push(const Vector3& /*endPoint*/, float /*speed*/, IDamageable*) { OnPush(); }
    void SetDamage(float damage) final { _currentDamage = damage; }
    void SetDamageMultiplier(float multiplier) final { _damageMultiplier = multiplier; }
    void SetEnableTrigger(bool isTrigger) { _collider->SetTrigger(isTrigger); }

    ProjectileDisposeType DisposeType() const { return _authored.disposeType; }
    /// From then on it ignores its contacts.
    bool IsDisposed() const { return _isDisposed; }
    void DisposeEnable() { _isDisposed = true; }
    void OnDisposeSpawnVfx() const;

    void OnCollisionEnter(const Collision& collision) final;

protected:
    explicit ProjectileBase(const Authored& authored) : WeaponSoundPlayer(authored.sound), _authored(authored) {}

    void OnCreate() override;
    virtual void OnPush() {}
    virtual void OnTargetCollision(const Collision&, IDamageable&) {}
    virtual void OnAnyCollision(const Collision&) {}
    virtual void OnOtherCollision(const Collision&) {}
    /// Sees to its return to the pool, where its body comes to a halt.
    virtual void OnProjectileDispose() = 0;

    void Dispose();
    void PlayVfx(VFXType type, const Vector3& position) const;

    IObjectResolver& Resolver() const { return *_resolver; }
    Collider& GetCollider() const { return *_collider; }
    float CurrentDamage() const { return _currentDamage; }
    float DamageMultiplier() const { return _damageMultiplier; }

private:
    Authored _authored;
    IObjectResolver* _resolver = nullptr;
    Rigidbody* _rb = nullptr;
    Collider* _collider = nullptr;
    float _currentDamage = 0;
    float _damageMultiplier = 1;
    bool _isDisposed = false;
};

} // namespace fenceline
