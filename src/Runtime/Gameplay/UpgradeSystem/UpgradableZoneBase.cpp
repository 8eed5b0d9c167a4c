/*
 * Holds a zone's menu state and level and runs its purchases, while derived classes supply the
 * prices, the level limit and the visible effects. Menu changes go through `SetState`, whose
 * answer decides whether a redraw or an event follows. Buying and upgrading share one path:
 * `TryPay`, `IncreaseLevel`, `UpdateState`. `InitUpgradeZone` must come first, since the money
 * checks use the service it resolves.
 */
#include "Runtime/Gameplay/UpgradeSystem/UpgradableZoneBase.h"

#include "Engine/Core/Waits.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/UI/Widget/IWidgetTrackingService.h"
#include "Runtime/Gameplay/WorldInteract/DetectInteractProvider.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Util/GameStatsCalculator.h"

namespace fenceline {

void UpgradableZoneBase::OnCreate() {
    _collider = &GetCollider();
    _collider->SetTrigger(true);
    _collider->SetEnabled(true);
    if (auto* relay = Object().FindInChildren<DetectInteractProvider>())
        relay->OnInteractEvent.Subscribe(this, &UpgradableZoneBase::Interact);
}

void UpgradableZoneBase::InitUpgradeZone(IObjectResolver& resolver) {
    _resolver = &resolver;
    _statsService = &resolver.Resolve<IStatsService>();
    // What the player can afford depends on the balance, so each change of currency redraws the
    // zone.
    _statsService->ChangeCurrencyAmountEvent.Subscribe(this, &UpgradableZoneBase::UpdateState);
    resolver.Resolve<IWidgetTrackingService>().Register(*this);
    SetState(UpgradeZoneState::HideMenu);
}

void UpgradableZoneBase::SetActiveInteractTrigger(bool isActive) { _collider->SetEnabled(isActive); }

void UpgradableZoneBase::Interact() {
    // Selection happens on every tap, but the event and the redraw only when the menu was hidden
    // before.
    OnSelectZone();
    if (!SetState(UpgradeZoneState::ShowMenu))
        return;
    OpenWidgetEvent.Raise(*this);
    UpdateState();
}

void UpgradableZoneBase::ShowMenu() {
    if (IsShowInfo())
        TryHideWidget();
    else
        Interact();
}

void UpgradableZoneBase::HideMenu() {
    if (SetState(UpgradeZoneState::HideMenu))
        UpdateState();
}

void UpgradableZoneBase::TryHideWidget() {
    if (IsShowInfo())
        StartTask(HideNextFrameAsync());
}

Task<> UpgradableZoneBase::HideNextFrameAsync() {
    co_await NextFrame();
    // If the menu was closed during the wait, `SetState` reports no change and nothing is redrawn.
    HideMenu();
}

void UpgradableZoneBase::OpenWidget(IWidgetZoneState& openedWidget) {
    // A zone told of its own opening must not close the menu it has just shown.
    if (&openedWidget != this)
        HideMenu();
}

bool UpgradableZoneBase::SetState(UpgradeZoneState state) { return std::exchange(_menuState, state) != state; }

bool UpgradableZoneBase::TryBuyZone() {
    if (!TryPay(IsCanBuyZone(), BuyCost()))
        return false;
    AudioManager::Instance().PlaySuccessUpgrade();
    OnPurchaseZone();
    OnSelectZone();
    // Sets the state without `HideMenu`, so that the one `UpdateState` below redraws after the
    // level has risen.
    SetState(UpgradeZoneState::HideMenu);
    ActiveZoneMainView();
    IncreaseLevel();
    UpdateState();
    return true;
}

bool UpgradableZoneBase::TryBuyUpgrade() {
    // Both arguments are evaluated before the call, so `UpgradeCost` has to give an answer even at
    // the highest level.
    if (!TryPay(IsCanUpgrade(), UpgradeCost()))
        return false;
    IncreaseLevel();
    UpdateState();
    AudioManager::Instance().PlaySuccessUpgrade();
    return true;
}

bool UpgradableZoneBase::TryPay(bool isAllowed, int price) {
    if (isAllowed && _statsService->TrySpendMoney(price))
        return true;
    AudioManager::Instance().PlayFailUpgrade();
    return false;
}

void UpgradableZoneBase::IncreaseLevel() {
    SetLevel(_currentLevel + 1);
    TryShowBonusMsg();
}

float UpgradableZoneBase::Progress() const {
    // Level 0 counts as 1: with 10 levels, both give 0.1.
    return static_cast<float>(std::max(_currentLevel, 1)) / static_cast<float>(MaxLevelUp());
}

float UpgradableZoneBase::LocalThresholdProgress() const {
    // With no stars, all the levels make one band.
    return GameStatsCalculator::CalculateLocalThresholdProgress(_currentLevel, MaxLevelUp(),
                                                                std::max(ProgressStarCount(), 1));
}

bool UpgradableZoneBase::IsCanUpgrade() const {
    return IsOpened() && !IsMaxLevel() && _statsService->IsHasMoney(UpgradeCost());
}

bool UpgradableZoneBase::IsCanBuyZone() const { return !IsOpened() && _statsService->IsHasMoney(BuyCost()); }

} // namespace fenceline
