/*
 * Runs the fence's health from setup to collapse and passes each change on to the bar, the HUD and
 * the low-health effect. OnCreate finds the parts on the object, Init connects the services, and
 * SetBaseMaxHP then fills in the real health; it needs the booster service that Init resolves.
 * Damage goes into the health component, whose event comes back through OnChangeHp.
 */
#include "Runtime/Gameplay/Fortifications/FenceController.h"

#include "Engine/Core/Waits.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/Fortifications/FenceView.h"
#include "Runtime/Gameplay/Fortifications/GateController.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemService.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeModifierBase.h"
#include "Runtime/Services/Boosters/IGlobalBoosterService.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"

namespace fenceline {

void FenceController::OnCreate() {
    auto& collider = Object().GetComponent<BoxCollider>();
    collider.SetTrigger(true);
    collider.SetEnabled(true);
    _view = &Object().GetComponent<FenceView>();
    _hp.ChangeValueDetailEvent.Subscribe(this, &FenceController::OnChangeHp);
    _gate = &Object().GetInChildren<GateController>();
    // The gate stays off until ActivateGate enables it.
    _gate->SetEnabled(false);
}

void FenceController::Init(IObjectResolver& resolver) {
    _globalBoosterService = &resolver.Resolve<IGlobalBoosterService>();
    resolver.Resolve<CustomDI>().Register<IFence>(*this);
    _view->Init();
    _criticalHpViewController.emplace(resolver, *this, *this);

    resolver.Resolve<ILocationDataService>().RegisterFenceDataWorker(*this);
    _isActiveSynchronization = true;

    resolver.Resolve<IUIBinder>().BindFenceWithUI(*this);
    // Comes after the HUD binding and the creation of the low-health controller, so that both
    // receive the starting value.
    ShowHp(_hp.LastChange());
    resolver.Resolve<IUpgradeItemService>().UpgradeProcessSuccessEvent.Subscribe(this, &FenceController::OnUpgrade);
}

void FenceController::OnDestroy() {
    // Empty if the fence is destroyed without Init having run.
    if (_criticalHpViewController)
        _criticalHpViewController->Dispose();
}

void FenceController::ActivateGate() {
    _gate->SetEnabled(true);
    _gate->Activate();
}

void FenceController::SetBaseMaxHP(float fenceStartHP) {
    _startHp = fenceStartHP;
    _hp.ResizeMaxHP(BoostedMaxHP());
    // A saved value of 0 counts as no save, so a fence stored with nothing left starts again at
    // full health.
    if (_savedHp > 0)
        _hp.SetValue(_savedHp);
    else
        _hp.Restore();
}

Vector3 FenceController::MyPosition() const { return GetTransform().Position(); }

void FenceController::ApplyDamage(float damage, const Vector3&) {
    // Further hits on a fallen fence are dropped, which keeps them from starting the collapse and
    // raising DestroyEvent again.
    if (!IsAlive())
        return;
    _hp.Damage(damage);
    _view->PlayDamageVFX();
}

float FenceController::BoostedMaxHP() const {
    return _globalBoosterService->TryModifierValue(UpgradeModifierType::ADD_FENCE_HP, _startHp);
}

void FenceController::OnChangeHp(HealthChange change) {
    if (!IsAlive()) {
        _view->HideHpBar();
        _view->StartDestructionProcess([this] { _isDestructionProcessCompleted = true; });
        DestroyEvent.Raise(*this);
    }
    // Also runs on the fatal change, so listeners get DestroyEvent first and the last health value
    // after it.
    ShowHp(change);
}

void FenceController::ShowHp(const HealthChange& change) {
    _view->ShowHp(change);
    CharacterChangeHpEvent.Raise(*this, change);
}

void FenceController::OnUpgrade(IUpgradeItemService&, const UpgradeItemBase& item) {
    // The event covers all upgrades; the cast yields null for those that aren't modifiers, and
    // they are ignored.
    const auto* modifier = dynamic_cast<const UpgradeModifierBase*>(&item);
    if (modifier && modifier->ModifierType() == UpgradeModifierType::ADD_FENCE_HP)
        StartTask(ApplyBonusAsync(_healCts.Renew()));
}

Task<> FenceController::ApplyBonusAsync(CancellationToken token) {
    // The booster service hears of the same purchase, and perhaps after the fence does.
    co_await NextFrame(token);
    const float max = BoostedMaxHP();
    // If bonuses lift the maximum from 500 to 600, the fence is healed by 100. Measuring against
    // the present maximum means a second run for the same bonus finds a rise of 0 and adds
    // nothing.
    const float rise = max - _hp.MaxValue();
    // A fallen fence stays down: the loss waits for it to finish sinking.
    if (rise <= 0 || !IsAlive())
        co_return;
    _hp.ResizeMaxHP(max);
    _hp.Heal(rise);
}

} // namespace fenceline
