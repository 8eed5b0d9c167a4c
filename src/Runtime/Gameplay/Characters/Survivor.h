#pragma once

#include "Engine/Scene/Handle.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"
#include "Runtime/Gameplay/BattleField/Targeting/ISpecialAttackTarget.h"
#include "Runtime/Gameplay/BattleField/WarriorGatheringPoint.h"
#include "Runtime/Gameplay/Characters/HumanCharacter.h"
#include "Runtime/Gameplay/Characters/ICustomer.h"
#include "Runtime/Gameplay/Characters/ISurvivor.h"
#include "Runtime/Gameplay/Characters/View/CharacterWeaponViewProvider.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class DamageFlashVFX;
class DeathMeshVfx;
class IAttackPoint;
class IMapController;
class WeaponBase;
enum class VFXType;
struct SurvivorUnitConfig;

enum class SurvivorBrain {
    Defender,      ///< Helps itself at the dispensing points and holds the fence.
    CustomerOrder, ///< Orders from sellers who have the brain of the same name, and hunts.
};

/// The defender. Besides the default hand slot it needs one for fire weapons.
/// Its weapon handling is in SurvivorWeapon.cpp, and being hurt and dying in SurvivorDamage.cpp.
class Survivor final : public HumanCharacter,
                       public ISurvivor,
                       public ICustomer,
                       public IDamageable,
                       public ISpecialAttackTarget,
                       public IPoolItem<Survivor> {
public:
    /// How many degrees off its target it may face when it fires.
    static constexpr float MIN_ANGLE = 2;
    /// How far behind the fence a hunter counts as in cover.
    static constexpr float COVER_OFFSET = 2;

    struct Authored {
        Transform* widgetPoint = nullptr;
        AnimComponents animationComponent;
        const SurvivorUnitConfig* warriorConfig = nullptr;
        CharacterWeaponViewProvider::Authored viewProvider;
        std::vector<DeathMeshVfx*> deathVfxCollection; ///< At least one: the body sinks for as long as it fades.
        std::vector<DamageFlashVFX*> damageFlashVFXCollection;
        SurvivorBrain brain = SurvivorBrain::Defender;
    };
    explicit Survivor(Authored authored);

    // Its life.
    void Init(IObjectResolver& resolver);
    void PostInit(IStoreInfo& store, Transform& characterLeftPoint, IMainTarget& mainTarget,
                  IFortification& myFortification, std::span<WarriorGatheringPoint> gatheringPoints) override;
    void OnUpdate() override;
    void SendToAttackEvilSource() override { _isCanAttackEvilSource = true; }
    /// It has walked off the field.
    void Left();
    void Reclaim() override { CharacterBase::Reclaim(); }

    // As a target.
    UnitType MyType() const override { return UnitType::Human; }
    Vector3 MyPosition() const override { return GetTransform().Position(); }
    bool IsAlive() const override { return IsSpawned() && _hp.IsAlive(); }
    Transform& MyTransform() const override { return GetTransform(); }
    Vector3 Velocity() const override;
    float BodyRadius() const override;

    /// Survivors are born immortal, and the three that follow then do nothing.
    void SetImmortal(bool isImmortal) { _isImmortal = isImmortal; }
    void ApplyDamage(float damage, const Vector3& hitPoint) override;
    void ApplyDamage(float damage, const Vector3& hitPoint, float) override { ApplyDamage(damage, hitPoint); }
    void ApplySpecialDamage(SpecialAttackType type, float damage) override;

    // What steers its brain.
    IStoreInfo& Store() const { return *_store; }
    IMainTarget& MainTarget() const { return *_mainTarget; }
    IFortification& MyFortification() const { return *_myFortification; }
    Transform& LeftPoint() const { return *_leftPoint; }
    bool IsCanAttack() const { return _isCanAttack; }
    void SetCanAttack(bool isCanAttack) { _isCanAttack = isCanAttack; }
    bool IsManualControl() const { return _isManualControl; }
    void SetManualControl(bool isManual) { _isManualControl = isManual; }
    bool IsCanAttackEvilSource() const { return _isCanAttackEvilSource; }
    float SqVisibleTargetDistance() const;
    float ResetTargetTime() const;
    float SwitchAttackPointTime() const;

    // Getting about.
    void MoveTo(const Vector3& destination, const Vector3& lookTarget) override;
    void LookTo(const Vector3& target) override;
    /// Claims the nearest free waiting spot; with none free, it is where the survivor stands.
    Vector3 GetGatheringPoint();
    /// The attack point that it holds, or null.
    IAttackPoint* IsHasPointAttack() const;
    void TakeAttackPoint(IAttackPoint& point);
    void TryResetAttackPoint();
    /// The most central free point that has zombies in range, the target among them if one is given; failing that, the
    /// most central free point. Null when others hold them all.
    IAttackPoint* GetNearAttackPosition(const ITarget* currentTarget) const;

    // Its weapon.
    /// Null while it is unarmed.
    WeaponBase* Weapon() const { return _weapon; }
    bool IsHasWeapon() const override { return _weapon != nullptr; }
    bool IsHasAmmo() const;
    ProductType MyCurrentWeaponProduct() const override;
    float AttackDistance() const;
    float SqAttackDistance() const { return AttackDistance() * AttackDistance(); }
    float AttackCooldown() const;
    /// A weapon arms it, or reloads the one it has, as does ammunition. Unarmed, it throws ammunition away.
    void AddItem(ProductType productType) override;
    /// Complains of an empty weapon, and drops it unless it is worth reloading.
    void CheckMyWeapon();
    void ResetAllProducts() override;

    // Fighting.
    /// The last target again, for as long as that lives.
    ITarget* TryFindTarget();
    void ResetTarget(IHunter& hunter) override;
    /// An attack's animation is still playing.
    bool IsAttack() const { return _isAttack; }
    /// Only while it is armed.
    void Attack(ITarget& target);
    /// Puts out a flamer.
    void TargetFarStopAttack();

    // As a customer at a slot of the counter.
    /// An armed survivor who orders another weapon drops the one it has.
    CustomerOrder CreateOrder();
    int RequiresAmount() const override { return _myOrder.Amount; }
    void AddOrderItem(ProductType product, int count) override;
    void ShowMyOrderView() override;
    void HideMyOrderView() override;
    /// How near a hunter goes to its target.
    float MinDistanceToTarget() const;
    /// A spot just behind the middle of the fence, the same for all of this life.
    Vector3 GetNearGatheringPoint();
    bool IsFarFromGatheringPoint();
    /// On the zombies' side of the fence.
    bool InOutsideShelter() const;

private:
    void OnCreate() override;
    std::unique_ptr<CharacterFSMBase> CreateBrain(IObjectResolver& resolver) override;
    void OnReclaim() override;
    void OnAnimationActionComplete(AnimationActionType type) override;
    void ReleaseGatheringPoint();

    bool Holds(WeaponType type) const;
    void Equip(ProductType product);
    void TryDropWeapon();
    void DropProduct(ProductType product, const Transform& from);
    void UpdateWeaponState();
    void TryWeaponAim(bool isLugging);
    void TurnAboutWeapon(const Vector3& target);

    void PlayVfx(VFXType type, const Vector3& position) const;
    Task<> KillAsync(CancellationToken token);

    const SurvivorUnitConfig& _warriorConfig;
    CharacterWeaponViewProvider _viewProvider;
    std::vector<DeathMeshVfx*> _deathVfxCollection;
    std::vector<DamageFlashVFX*> _damageFlashVFXCollection;
    SurvivorBrain _brainKind;
    CharacterProductHolder* _fireWeaponProductHolder = nullptr;

    IStoreInfo* _store = nullptr;
    Transform* _leftPoint = nullptr;
    IMainTarget* _mainTarget = nullptr;
    IFortification* _myFortification = nullptr;
    IMapController* _map = nullptr;
    std::span<WarriorGatheringPoint> _gatheringPoints;

    WarriorGatheringPoint* _currentGatheringPoint = nullptr;
    std::optional<Vector3> _myTargetGatheringPoint;
    IAttackPoint* _myAttackPoint = nullptr;
    WeaponBase* _weapon = nullptr;
    Handle<ITarget> _cashedTarget;
    Vector3 _lastTargetPosition; ///< Where a throw is aimed.
    CancellationSource _killCts;
    bool _isAttack = false;
    bool _isCanAttack = true;
    bool _isManualControl = false;
    bool _isCanAttackEvilSource = false;
    bool _isImmortal = true;
};

} // namespace fenceline
