#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/Items/ITransferableItem.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/SimpleWeaponType.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class BoxCollider;
class Rigidbody;

/// What a zombie holds. Its object has a rigid body and a box collider.
class SimpleWeaponBase : public Component, public ITransferableItem, public IPoolItem<SimpleWeaponBase> {
public:
    virtual SimpleWeaponType Type() const = 0;
    virtual bool IsReady() const = 0;
    /// Its holder's attack distance.
    float AttackRadius() const { return _attackRadius; }

    /// Each time it is taken from its pool.
    virtual void Init(IObjectResolver& resolver);
    virtual void Reload(float /*delay*/) {}
    /// Doesn't ask whether the weapon is ready.
    virtual void PerformAttack(const Vector3& /*targetPosition*/) {}
    void SetDamageMultiplier(float multiplier) { _damageMultiplier = multiplier; }

    /// Hands it over to physics with a push.
    void Drop(const Vector3& force);
    /// Back to its pool after `delay` seconds.
    void StartAutoReclaimProcess(float delay);

    Vector3 MyPosition() const final { return GetTransform().Position(); }
    Quaternion MyRotation() const final { return GetTransform().Rotation(); }
    void SetPosition(const Vector3& position) final { GetTransform().SetPosition(position); }
    void SetParentAndReset(Transform* parent) final;
    void OnItemInHand() override {}
    void OnItemHandReset() override {}
    void Reclaim() override { ReturnToPool(); }

protected:
    explicit SimpleWeaponBase(float attackRadius) : _attackRadius(attackRadius) {}

    float DamageMultiplier() const { return _damageMultiplier; }

private:
    void OnCreate() final;
    Task<> ReclaimAsync(float delay, CancellationToken token);

    float _attackRadius;
    float _damageMultiplier = 1;
    Rigidbody* _rb = nullptr;
    BoxCollider* _collider = nullptr;
    CancellationSource _reclaimCts;
};

/// Only for show: the damage is that of its holder's blow.
class StickWeapon final : public SimpleWeaponBase {
public:
    struct Authored {
        float attackRadius = 1;
    };
    explicit StickWeapon(Authored authored) : SimpleWeaponBase(authored.attackRadius) {}

    SimpleWeaponType Type() const override { return SimpleWeaponType::STICK; }
    bool IsReady() const override { return true; }
};

} // namespace fenceline
