#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Handle.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"
#include "Runtime/Gameplay/Items/ProductBase.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponSoundPlayer.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponStats.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponType.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class IItemGenerator;
class IWeaponStatsModifierService;

/// A product that a survivor holds and fires. Its holder reloads it, aims it and checks that it has ammunition.
class WeaponBase : public ProductBase, public IPoolItem<WeaponBase>, public WeaponSoundPlayer {
public:
    struct Authored {
        WeaponStats statsBase;
        int health = 1; ///< Clips that the weapon lasts.
        WeaponSound sound;
    };

    virtual WeaponType GetWeaponType() const = 0;

    /// Leaves the ammunition as it was.
    void Init(IObjectResolver& resolver) override;
    void Reclaim() override { ReturnToPool(); }

    /// Takes up the zone's level and the upgrades bought since the last call.
    void TryModifierStats();
    const WeaponStats& StatsBase() const { return _statsBase; }
    const WeaponStats& CurrentStats() const { return _weaponStats; }
    float GetDamage() const { return _currentDamage; }

    /// Shots left; for the flamer, seconds of flame.
    float Ammo() const { return _ammo; }
    void SetAmmo(float ammo) { _ammo = ammo; }
    bool IsHasAmmo() const { return _ammo > 0; }
    bool IsTotalWear() const { return _currentHealth <= 0; }
    /// Replaces what was left.
    void Reload(int ammoAmount) { _ammo = static_cast<float>(ammoAmount); }

    /// For the next homing shot.
    void SetTarget(ITarget* target) { _myCurrentTarget = target; }
    /// Only the throwing weapons read the position.
    virtual void PerformAttack(const Vector3& targetPosition);

    /// What its holder turns around while aiming.
    virtual Vector3 Center() const { return MyPosition(); }
    /// The holder calls `OnUpdate` every frame, then `Prepare` while standing or `Restore` while moving.
    virtual void OnUpdate() {}
    virtual void Prepare() {}
    virtual void Restore() {}

    /// Any weapon has attacked.
    static inline Event<const WeaponBase&> AnyAttackEvent;

protected:
    explicit WeaponBase(const Authored& authored);

    virtual void OnPerformAttack(const Vector3& /*targetPosition*/) {}
    /// For a kind that is handed its target with the shot. The homing kinds read `CurrentTarget` instead.
    virtual void OnPerformAttack(ITarget& /*target*/) {}

    void SpendClip() { --_currentHealth; }
    /// Null once the target has gone back to its pool.
    ITarget* CurrentTarget() const { return _myCurrentTarget.Get(); }
    IItemGenerator& Items() const { return *_itemGenerator; }

    /// What the pushers spawn with: `Create` is one of the item generator's operations, and each projectile that it
    /// makes gets the weapon's damage.
    template <auto Create>
    auto Spawner() const {
        return [this](const Transform& muzzle) -> auto& {
            auto& projectile = std::invoke(Create, _itemGenerator, muzzle);
            projectile.SetDamage(_currentDamage);
            return projectile;
        };
    }

private:
    WeaponStats _statsBase;
    WeaponStats _weaponStats;
    int _health;
    int _currentHealth = 0;
    float _ammo = 0;
    float _currentDamage = 0;
    Handle<ITarget> _myCurrentTarget;
    IWeaponStatsModifierService* _weaponStatsService = nullptr;
    IItemGenerator* _itemGenerator = nullptr;
};

} // namespace fenceline
