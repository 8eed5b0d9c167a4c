/*
 * Carries a pooled character through its lives and ties its legs, view, animator and brain
 * together. `InitBase` readies the body and signs it up for updates, but `OnUpdate` stays idle
 * until `StartBrain` sets `_isRunning`. From then on each update copies the state of the legs and
 * the hand into the animator, turns the body, and then lets the brain give orders through methods
 * such as `MoveTo`. `Reclaim` undoes this and hands over to `OnReclaim`. `_isActive` spans the
 * whole life and `_isRunning` the part with a started brain, and clearing them by exchange keeps
 * the teardown from running twice.
 */
#include "Runtime/Gameplay/Characters/CharacterBase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Gameplay/BattleField/Targeting/IFindTargetService.h"
#include "Runtime/Gameplay/Characters/Components/CharacterProductHolder.h"
#include "Runtime/Gameplay/Characters/Components/UnitEngine.h"
#include "Runtime/Gameplay/Characters/View/CharacterView.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Gameplay/VFX/ObjectHighlighter.h"
#include "Runtime/Services/Entities/IUpdateService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

using namespace Vector3Extensions;

namespace {

constexpr float NEAR_POINT_SLACK = 0.1f;
constexpr float UNDERGROUND_HEIGHT = -1;

Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }

} // namespace

CharacterBase::CharacterBase(Transform& widgetPoint, const AnimComponents& animationComponent)
    : _animationComponent(animationComponent), _widgetPoint(widgetPoint) {}

int CharacterBase::InstanceID() const { return Object().Id(); }

void CharacterBase::OnCreate() {
    _engine = &Object().GetComponent<UnitEngine>();
    _view = &Object().GetComponent<CharacterView>();
    _characterAnimator = &Object().GetComponent<CharacterAnimator>();
    _collider = &Object().GetComponent<CapsuleCollider>();
    _highlighters = Object().FindAllInChildren<SkinnedMeshRendererHighlighter>();
    _defaultProductHolder = &CharacterProductHolder::Find(Object(), ProductHolderType::Default);
    // `_hp` filled itself while it was being constructed, before this subscription, so that first
    // change doesn't reach the bar. The subscription is made once per object and serves all its
    // lives.
    _hp.ChangeValueDetailEvent.Subscribe(this, [this] { OnChangeHp(); });
    _characterAnimator->OnActionCompletedEvent.Subscribe(this, [this](AnimationActionType type) {
        // An action can finish before the brain has started or after the character was reclaimed,
        // and the kind's handler must not act on it then.
        if (_isRunning)
            OnAnimationActionComplete(type);
    });
}

void CharacterBase::OnDestroy() {
    // `Reclaim` clears the same flag, so a character destroyed after it doesn't leave its brain's
    // state a second time.
    if (std::exchange(_isRunning, false))
        _brain->OnExit();
}

void CharacterBase::InitBase(IObjectResolver& resolver) {
    // The services and the brain are fetched in the first life and kept, so a different resolver
    // passed later doesn't replace them.
    if (!_resolver) {
        _resolver = &resolver;
        _findTargetService = &resolver.Resolve<IFindTargetService>();
        _updateService = &resolver.Resolve<IUpdateService>();
        _itemGenerator = &resolver.Resolve<IItemGenerator>();
        _brain = CreateBrain(resolver);
    }
    _characterAnimator->Init(_animationComponent);
    _characterAnimator->SetSpeedAnimMultiplier(_engine->SpeedRatio());
    // This warps the agent to where the object stands, so the kind's `Init` has to place the
    // object before it calls `InitBase`.
    _engine->Prepare();
    _view->Prepare();
    SetEnableCollider(true);
    _workProgress = 0; // Work that its last life left unfinished.
    _brain->Reset();
    _updateService->AddUpdate(*this);
    resolver.Resolve<IUIBinder>().BindCharacterWithUI(*this);
    _isActive = true;
}

void CharacterBase::StartBrain() {
    // Set before the first state is entered, so that if that state reclaims the character at once,
    // `Reclaim` still sees a running brain and exits it.
    _isRunning = true;
    _brain->OnEnter();
}

void CharacterBase::Reclaim() {
    // Cleared before anything else, so a listener of `CharacterRemoveEvent` that calls `Reclaim`
    // again returns here.
    if (!std::exchange(_isActive, false))
        return;
    // The tween has to die before the scale is reset, or it could go on writing to a body that is
    // back in the pool. A hop cut short leaves the scale somewhere between 0.01 and 1.
    _bodyTween.Kill();
    GetTransform().SetLocalScale(1);
    _updateService->RemoveUpdate(*this);
    _engine->StopAndDisable();
    CharacterRemoveEvent.Raise(*this);
    // The brain leaves its state after the event, so listeners still find `IsRunning` as it was in
    // life.
    if (std::exchange(_isRunning, false))
        _brain->OnExit();
    OnReclaim();
}

void CharacterBase::OnUpdate() {
    if (!_isRunning)
        return;
    _view->OnUpdate();
    UpdateHoldItemState();
    UpdateAnimSpeedPrm();
    RotateBody();
    // The brain comes last, so a speed that it orders now shows in the animator from the next
    // update on.
    _brain->OnUpdate();
}

void CharacterBase::UpdateHoldItemState() {
    // While `_isCanHoldItem` is false the arm keeps the weight it was last given; it isn't lowered
    // here.
    if (_isCanHoldItem)
        _characterAnimator->HoldItem(_defaultProductHolder->IsHasProduct() ? 1 : 0);
}

void CharacterBase::UpdateAnimSpeedPrm() {
    const float speed = _engine->SpeedNormValue();
    _characterAnimator->SetNormSpeedPrm(speed);
    const Vector3 motion = GetMovingValues(speed);
    _characterAnimator->SetMovingPrm(motion.z, motion.x);
}

Vector3 CharacterBase::GetMovingValues(float normSpeed) const {
    // Standing has no direction, and a zero velocity can't be normalized.
    if (normSpeed == 0)
        return {};
    // The conjugate of a unit rotation is its inverse, so this turns the world velocity into the
    // body's own axes. A body that faces along x and walks along x at half its top speed gets (0,
    // 0, 0.5), which is straight ahead.
    return glm::conjugate(_view->LookDirection()) * Normalized(_engine->Velocity()) * normSpeed;
}

void CharacterBase::RotateBody() {
    // Without the height difference the body turns about the vertical alone and doesn't tilt
    // towards a higher or lower target.
    const Vector3 direction = Flat(_view->LookTarget() - GetTransform().Position());
    if (SqrLength(direction) > MIN_TARGET_DIST * MIN_TARGET_DIST)
        _view->SetRotateDirection(direction);
}

void CharacterBase::MoveTo(const Vector3& destination, const Vector3& lookTarget) {
    // An order from a task that hasn't heard of the death yet would set the corpse walking.
    if (_hp.Empty())
        return;
    _view->SetLookTarget(lookTarget);
    _engine->MoveTo(destination);
}

void CharacterBase::LookTo(const Vector3& target) { _view->SetLookTarget(target); }

void CharacterBase::StopMove() { _engine->ResetSpeedToZero(); }

void CharacterBase::StopMoveFull() { _engine->StopAndDisable(); }

void CharacterBase::SetHightAvoidancePtiority() { _engine->SetHightPriority(); }

void CharacterBase::SetNormalAvoidancePtiority() { _engine->SetNormalPriority(); }

bool CharacterBase::IsNearPoint(const Vector3& point) const {
    // A stopping distance of 0.5 gives a radius of 0.6, and the squared distance is then held
    // against 0.36, which spares a square root. The slack is there because an agent may halt
    // slightly short of its exact stopping distance.
    const float radius = _engine->StopDistance() + NEAR_POINT_SLACK;
    return GetSqrDistanceXZ(GetTransform().Position(), point) <= radius * radius;
}

Vector3 CharacterBase::Facing() const { return _view->BodyForward(); }

bool CharacterBase::IsMinAngleToTarget(const Vector3& targetPos, float minAngle) const {
    // `minAngle` is the largest deviation that still passes: with 10, a body that is 8 degrees off
    // qualifies and one that is 12 degrees off doesn't. Height is left out, as in `RotateBody`.
    return AngleBetween(LookRotation(Flat(targetPos - GetTransform().Position())), _view->LookDirection()) <= minAngle;
}

ITarget* CharacterBase::TryFindNextTarget(IHunter& hunter, UnitType findTargetType, float detectRadius) {
    return _findTargetService->TryFindNextTargetByDetectRadius(hunter, findTargetType, detectRadius);
}

void CharacterBase::ResetTarget(IHunter& hunter) { _findTargetService->ResetTarget(hunter); }

void CharacterBase::PlayAnyIdleAnimation() { _characterAnimator->SetRandomIdleAnimation(); }

void CharacterBase::PlaySpawnVfx(std::function<void()> onComplete) {
    Transform& body = GetTransform();
    body.SetLocalScale(0.01f);
    // The jump lands where it began. The scaling runs alongside it and is done after 0.25 of the
    // 0.5 seconds, so the body is at full size for the second half, and `onComplete` follows the
    // landing.
    _bodyTween = Sequence{*this}
                     .Append(Tweens::LocalJump(body, body.LocalPosition(), 1, 1, 0.5f))
                     .Join(Tweens::Scale(body, 1.0f, 0.25f))
                     .SetEase(Ease::InOutCubic)
                     .OnComplete(std::move(onComplete));
}

Task<> CharacterBase::MoveBodyUnderground(CancellationToken token, float duration) {
    // Kept in `_bodyTween`, so that `Reclaim` can stop the sinking as it stops the hop.
    _bodyTween = Tweens::Move(GetTransform(), Tweens::Axis::Y, UNDERGROUND_HEIGHT, duration);
    return _bodyTween.Finished(std::move(token));
}

void CharacterBase::SetEnableCollider(bool isEnabled) { _collider->SetEnabled(isEnabled); }

void CharacterBase::HighlightEnable(bool isActive) {
    for (SkinnedMeshRendererHighlighter* highlighter : _highlighters) {
        if (isActive)
            highlighter->Show();
        else
            highlighter->Hide();
    }
}

void CharacterBase::SetActiveHpBar(bool isActive) {
    _isShowHpBar = isActive;
    // Raised even when the hit points haven't moved, because the listeners also have to learn that
    // the bar was shown or hidden.
    CharacterChangeHpEvent.Raise(*this, _hp.LastChange());
}

void CharacterBase::ShowCraftedProductView() {
    _isHasCraftedProduct = true;
    UpdateStateView();
}

void CharacterBase::HideCraftedProductView() {
    _isHasCraftedProduct = false;
    UpdateStateView();
}

IProductView& CharacterBase::CreateProduct(ProductType product) {
    return _itemGenerator->CreateProduct(product, _defaultProductHolder->Origin());
}

MineralResource& CharacterBase::CreateResource(MineralResourceType resource) {
    return _itemGenerator->SpawnMineralResource(_defaultProductHolder->Origin(), resource);
}

// For an item that lies level, the sideways and upward parts are equal, so it leaves at about 45
// degrees before the spread is added.
Vector3 CharacterBase::DropForce(const Transform& item) { return AddDirectionSpread(item.Right() + UP, 0.1f) * 200.0f; }

Vector3 CharacterBase::HipPosition() const { return _animationComponent.Animator->Socket("hips").Position(); }

// Takes x and z from the hips and the height from the root: hips at (3, 0.9, 4) over a root at
// height 0.2 give (3, 0.2, 4).
Vector3 CharacterBase::BloodPoolPosition() const { return Flat(HipPosition()) + UP * GetTransform().Position().y; }

} // namespace fenceline
