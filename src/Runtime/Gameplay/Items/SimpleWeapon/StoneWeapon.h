/*
 * Declares a simple weapon of type STONE that throws through a ballistics pusher and takes part in
 * the update loop as an ITickEntity. Its settings are fixed at construction, while the services it
 * needs are not, so Init has to come before use.
 */
#pragma once

#include "Runtime/Gameplay/Items/SimpleWeapon/SimpleWeaponBase.h"
#include "Runtime/Gameplay/Items/Weapon/Pushers/ProjectilePusher.h"
#include "Runtime/Services/Entities/ITickEntity.h"

namespace fenceline {

class IItemGenerator;
class IUpdateService;

/// The stone in a thrower's hand: it vanishes with each throw, and is back when he has picked up another.
class StoneWeapon final : public SimpleWeaponBase, public ITickEntity {
public:
    // `view` starts null but must be set before the weapon is built: the constructor dereferences
    // it at once.
    struct Authored {
        float attackRadius = 1;
        BallisticsProjectilePusher::Authored attackProjectileSource;
        SceneObject* view = nullptr;
    };
    explicit StoneWeapon(const Authored& authored)
        : SimpleWeaponBase(authored.attackRadius), _attackProjectileSource(authored.attackProjectileSource),
          _view(*authored.view) {}

    SimpleWeaponType Type() const override { return SimpleWeaponType::STONE; }
    bool IsReady() const override;

    void Init(IObjectResolver& resolver) override;
    void Reload(float delay) override;
    void PerformAttack(const Vector3& targetPosition) override;
    void Reclaim() override;

    int InstanceID() const override;
    void OnUpdate() override;

private:
    BallisticsProjectilePusher _attackProjectileSource;
    // Held by reference and not owned, so the scene object has to outlive the weapon.
    SceneObject& _view;
    // Null after construction, when there is no resolver yet; Init is the method that is given
    // one.
    IItemGenerator* _itemGenerator = nullptr;
    IUpdateService* _updateService = nullptr;
    float _timer = 0;
    bool _isCooldown = false;
};

} // namespace fenceline
