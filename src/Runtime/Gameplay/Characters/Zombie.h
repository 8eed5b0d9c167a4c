#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"
#include "Runtime/Gameplay/BattleField/Targeting/IModifierTarget.h"
#include "Runtime/Gameplay/Characters/CharacterBase.h"
#include "Runtime/Gameplay/Characters/EvilUnitSubtype.h"
#include "Runtime/Gameplay/Characters/IZombie.h"
#include "Runtime/Gameplay/Characters/View/EvilSkinType.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/OverlapMeleeAttack.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/SimpleWeaponType.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/IDamageModifier.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

#include <map>

namespace fenceline {

class BodyDestructor;
class DamageFlashVFX;
class EvilSkinProvider;
class IVfxSpawner;
class SimpleWeaponBase;
struct ZombieUnitConfig;

/// The enemy. It needs a `BodyDestructor` on its object or below, and may have an `EvilSkinProvider` there.
/// Being hurt and dying are in ZombieDamage.cpp, and finding its way in ZombieSenses.cpp.
class Zombie final : public CharacterBase,
                     public IZombie,
                     public IDamageable,
                     public IModifierTarget,
                     public IPoolItem<Zombie> {
public:
    /// How many degrees off its target it may face when it strikes.
    static constexpr float MIN_ANGLE = 7;
    /// A squared distance. Nearer than this to its spot on the fence, it no longer looks for survivors.
    static constexpr float MAX_DIST_TO_MAIN_TARGET = 3;

    struct Authored {
        Transform* widgetPoint = nullptr;
        AnimComponents animationComponent;
        const ZombieUnitConfig* warriorConfig = nullptr;
        bool isCanUseWeapon = false;
        SimpleWeaponType weaponType = SimpleWeaponType::STICK;
        MeleeAttackBase::Authored overlapAttack;        ///< The blow. Its radius comes from the configuration.
        MeleeAttackBase::Authored specialOverlapAttack; ///< The bite. Likewise.
        DamageFlashVFX* damageVFX = nullptr;
    };
    explicit Zombie(Authored authored);

    // Its life.
    void Init(IObjectResolver& resolver, EvilUnitSubtype subtype, EvilSkinType skin);
    void PostInit(IMapController& map, IMainTarget& mainTarget, int curWaveNum, float enemyDamageMultiplier) override;
    void OnUpdate() override;
    void MoveForwardOutOfZone() override;
    void Reclaim() override { CharacterBase::Reclaim(); }

    EvilUnitSubtype Subtype() const override { return _subtype; }
    int KillReward() const override;
    float KillRewardGrowthRatio() const override;
    float LootDropChance() const override;

    // As a target.
    UnitType MyType() const override { return UnitType::Evil; }
    Vector3 MyPosition() const override { return GetTransform().Position(); }
    /// From `PostInit` until it is killed or reclaimed.
    bool IsAlive() const override { return IsRunning() && _hp.IsAlive(); }
    Transform& MyTransform() const override { return GetTransform(); }
    Vector3 Velocity() const override;
    float BodyRadius() const override;

    void ApplyDamage(float damage, const Vector3& hitPoint) override;
    void ApplyDamage(float damage, const Vector3& hitPoint, float criticalDamageChance) override;
    /// A modifier has no end of its own: a burning zombie burns until it dies.
    void TryAddDamageModifier(DamageModifierType modifierType, float damagePerSecond, float delay) override;
    void AutoKill() override;

    // What steers its brain.
    IMainTarget& MainTarget() const { return *_mainTarget; }
    bool IsStunned() const { return _isStunned; }
    bool IsCanAttack() const { return _isCanAttack; }
    void SetEnableAttackMode(bool isEnabled) { _isCanAttack = isEnabled; }
    bool IsManualControl() const { return _isManualControl; }
    void SetEnableManualControlMode(bool isEnabled) { _isManualControl = isEnabled; }
    float NextWaitTime() const { return _nextWaitTime; }
    void CalculateLongWaitTime();
    void CalculateShortWaitTime();

    // Attacking. These only start an animation, whose events deal the damage.
    bool IsHasWeapon() const { return _weapon != nullptr; }
    bool IsActiveAttack() const { return _isActiveAttack; }
    /// It faces the target, and its last attack is over.
    bool IsReadyToStrike(const Vector3& targetPosition) const;
    /// May be a new draw each time.
    float AttackCooldown() const;
    float SqAttackDistance() const;
    /// A little less, and different for each zombie, so that they don't line up.
    float SqAttackDistanceWithOffset() const { return _sqAttackDistanceWithOffset; }
    void Attack(const Vector3& targetPosition);
    void BiteOrMeleeAttack(const Vector3& targetPosition);

    // Finding its way.
    float DetectTargetDistance() const;
    float SqTargetDetectDistance() const { return DetectTargetDistance() * DetectTargetDistance(); }
    float ResetTargetTime() const;
    float TargetSurroundingRadius() const;
    bool IsDetectHumanTarget();
    /// Within twice the attack area.
    bool IsTargetInAttackArea(const Vector3& targetPosition) const;
    bool IsInHabitatArea() const;
    /// Takes half a second of standing on walkable ground.
    Task<Vector3> GetRandomPointNearMainTargetAsync(CancellationToken token);
    /// One that it can walk straight to; its own position when it isn't on walkable ground.
    Task<Vector3> GetRandomPointInHumanAreaAsync(CancellationToken token);

private:
    void OnCreate() override;
    std::unique_ptr<CharacterFSMBase> CreateBrain(IObjectResolver& resolver) override;
    void OnReclaim() override;
    void OnAnimationActionComplete(AnimationActionType type) override;

    SimpleWeaponBase& CreateWeapon();
    void SetWeapon(SimpleWeaponBase* weapon);
    void WeaponAttack(const Vector3& targetPosition);
    void DropWeapon();

    void DieFalling();
    void DieBreaking();
    Task<> LeaveRemainsAsync(CancellationToken token);
    void LeaveRemains();
    void SpawnDieVfx(float heightAboveHips) const;
    void SpawnBloodVfx() const;
    Task<> SinkAsync(CancellationToken token);

    const ZombieUnitConfig& _warriorConfig;
    std::optional<SimpleWeaponType> _weaponType;
    OverlapMeleeAttack _overlapAttack;
    SpecialOverlapMeleeAttack _specialOverlapAttack;
    DamageFlashVFX& _damageVFX;
    EvilSkinProvider* _skinProvider = nullptr;
    BodyDestructor* _bodyDestructor = nullptr;
    IVfxSpawner* _vfxSpawner = nullptr;
    IMapController* _map = nullptr;
    IMainTarget* _mainTarget = nullptr;
    SimpleWeaponBase* _weapon = nullptr;
    std::map<DamageModifierType, std::unique_ptr<IDamageModifier>> _damageModifiers;
    CancellationSource _killCts;
    NavPath _path;
    Vector3 _lastTargetPosition;
    EvilUnitSubtype _subtype{};
    float _sqAttackDistanceWithOffset = 0;
    float _nextWaitTime = 0;
    float _lastHitTimer = 0; ///< Seconds until it may bleed again.
    bool _isActiveAttack = false;
    bool _isStunned = false;
    bool _isCanAttack = true;
    bool _isManualControl = false;
};

} // namespace fenceline
