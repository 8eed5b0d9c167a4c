#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Gameplay/Characters/FSM/CharacterFSMBase.h"
#include "Runtime/Gameplay/Characters/ICharacterStatusInfo.h"
#include "Runtime/Gameplay/Characters/UnitType.h"
#include "Runtime/Gameplay/Characters/View/CharacterAnimator.h"
#include "Runtime/Gameplay/Store/Customers/CustomerOrder.h"
#include "Runtime/Services/Entities/ITickEntity.h"

#include <functional>
#include <memory>

namespace fenceline {

class CapsuleCollider;
class CharacterProductHolder;
class CharacterView;
class IFindTargetService;
class IHunter;
class IItemGenerator;
class IProductView;
class ITarget;
class IUpdateService;
class MineralResource;
class SkinnedMeshRendererHighlighter;
class UnitEngine;
enum class MineralResourceType;

/// What miners, sellers, survivors and zombies share: legs, a body, a hand, health, a status widget and a brain.
///
/// Its object also carries a `UnitEngine`, a `CharacterView`, a `CharacterAnimator` and a `CapsuleCollider`, and has a
/// default hand slot somewhere below. An instance is pooled and has many lives: the kind's `Init` begins one, its `Run`
/// or `PostInit` starts the brain, and `Reclaim` ends it.
class CharacterBase : public Component, public ITickEntity, public ICharacterStatusInfo {
public:
    int InstanceID() const final;
    void OnUpdate() override;
    /// Harmless when it is back in its pool already.
    virtual void Reclaim();

    /// Only after the first `Init`.
    CharacterFSMBase& FSM() const { return *_brain; }
    const HealthComponent& Health() const { return _hp; }
    /// Its brain has been started in this life.
    bool IsRunning() const { return _isRunning; }

    // Getting about.
    virtual void MoveTo(const Vector3& destination, const Vector3& lookTarget);
    virtual void LookTo(const Vector3& target);
    void StopMove();
    /// Also stops others from pushing it, until the next `MoveTo`.
    void StopMoveFull();
    /// The others make way for it, until the next `MoveTo`.
    void SetHightAvoidancePtiority();
    void SetNormalAvoidancePtiority();
    /// On the ground plane, with a little slack beyond the stopping distance.
    bool IsNearPoint(const Vector3& point) const;
    /// Where its body faces, which need not be where it walks.
    Vector3 Facing() const;
    /// Whether its body faces the target to within that many degrees.
    bool IsMinAngleToTarget(const Vector3& targetPos, float minAngle) const;

    // Fighting.
    ITarget* TryFindNextTarget(IHunter& hunter, UnitType findTargetType, float detectRadius);
    virtual void ResetTarget(IHunter& hunter);

    // Looks.
    void PlayAnyIdleAnimation();
    /// The hop with which a hired worker appears. `onComplete` doesn't run if it is reclaimed first.
    void PlaySpawnVfx(std::function<void()> onComplete);

    // What its status widget shows.
    Transform& WidgetPoint() const final { return _widgetPoint; }
    const CustomerOrder& MyOrder() const final { return _myOrder; }
    ProductType ProcessedProductType() const override { return _myOrder.Product; }
    const ProcessedOrder* GetProcessedOrder() const override { return nullptr; }
    float WorkProgress() const final { return _workProgress; }
    bool IsShowWorkProgress() const final { return _workProgress > 0; }
    bool IsShowCustomerOrder() const final { return _isShowCustomerOrder; }
    bool IsHasCraftedProduct() const override { return _isHasCraftedProduct; }
    bool IsShowHpBar() const final { return _isShowHpBar; }

protected:
    /// Seconds that a dropped weapon lies on the ground.
    static constexpr float DROPPED_WEAPON_TIME = 2;

    CharacterBase(Transform& widgetPoint, const AnimComponents& animationComponent);

    /// An override calls this first.
    void OnCreate() override;
    void OnDestroy() override;
    virtual std::unique_ptr<CharacterFSMBase> CreateBrain(IObjectResolver& resolver) = 0;
    /// The kind's own share of `Reclaim`, which ends with its return to the pool.
    virtual void OnReclaim() = 0;
    virtual void OnAnimationActionComplete(AnimationActionType) {}

    /// The start of every kind's `Init`. The brain is left in its first state, not yet entered.
    void InitBase(IObjectResolver& resolver);
    void StartBrain();
    /// Between `InitBase` and `Reclaim`.
    bool IsSpawned() const { return _isActive; }

    void SetEnableCollider(bool isEnabled);
    void HighlightEnable(bool isActive);
    void SetActiveHpBar(bool isActive);
    void UpdateStateView() { CharacterUpdateStatusEvent.Raise(*this); }
    void ShowCraftedProductView();
    void HideCraftedProductView();
    /// Sinks it out of sight.
    Task<> MoveBodyUnderground(CancellationToken token, float duration);
    /// Both at the default hand slot, but not yet in it.
    IProductView& CreateProduct(ProductType product);
    MineralResource& CreateResource(MineralResourceType resource);
    /// The push with which something that it held flies off to the side.
    static Vector3 DropForce(const Transform& item);
    Vector3 HipPosition() const;
    /// On the ground under its hips.
    Vector3 BloodPoolPosition() const;

    AnimComponents _animationComponent;
    UnitEngine* _engine = nullptr;
    CharacterView* _view = nullptr;
    CharacterAnimator* _characterAnimator = nullptr;
    CharacterProductHolder* _defaultProductHolder = nullptr;
    IObjectResolver* _resolver = nullptr;
    IItemGenerator* _itemGenerator = nullptr;
    HealthComponent _hp{100};
    CustomerOrder _myOrder;
    float _workProgress = 0;
    bool _isShowCustomerOrder = false;
    bool _isHasCraftedProduct = false;
    bool _isCanHoldItem = true; ///< The arm is raised while the default slot holds something.

private:
    /// A look target nearer than this doesn't turn the body.
    static constexpr float MIN_TARGET_DIST = 0.01f;

    void OnChangeHp() { SetActiveHpBar(!_hp.IsMax()); }
    void UpdateHoldItemState();
    void UpdateAnimSpeedPrm();
    /// Its walk as the body sees it: x to the right and z ahead, `normSpeed` long.
    Vector3 GetMovingValues(float normSpeed) const;
    void RotateBody();

    Transform& _widgetPoint;
    CapsuleCollider* _collider = nullptr;
    std::vector<SkinnedMeshRendererHighlighter*> _highlighters;
    IUpdateService* _updateService = nullptr;
    IFindTargetService* _findTargetService = nullptr;
    std::unique_ptr<CharacterFSMBase> _brain;
    Tween _bodyTween; ///< The hop in, or the sinking.
    bool _isShowHpBar = false;
    bool _isActive = false;
    bool _isRunning = false;
};

} // namespace fenceline
