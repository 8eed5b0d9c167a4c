#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/UI/Widget/IAlertZoneViewModel.h"
#include "Runtime/Gameplay/UI/Widget/IWidgetZoneState.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeZoneViewModel.h"
#include "Runtime/Gameplay/WorldInteract/IInteractable.h"

namespace fenceline {

class Collider;
class IStatsService;

/// A place in the world that the player buys once and then raises level by level: a product zone or a mine.
class UpgradableZoneBase : public Component,
                           public IInteractable,
                           public IWidgetZoneState,
                           public IAlertZoneViewModel,
                           public virtual IUpgradeZoneViewModel {
public:
    /// Selects the zone and opens its menu.
    void Interact() override;
    void ShowMenu() final;
    void HideMenu();
    /// Hides the menu in the next frame, so that the tap which asked for it can first reach the world.
    void TryHideWidget() final;
    void OpenWidget(IWidgetZoneState& openedWidget) final;
    void ForceCloseWidget() final { HideMenu(); }
    void TryClose() { HideMenu(); }

    UpgradeZoneState MenuState() const final { return _menuState; }
    bool IsShowInfo() const { return _menuState == UpgradeZoneState::ShowMenu; }
    /// Tells nobody; answers whether the state changed.
    bool SetState(UpgradeZoneState state);

    bool TryBuyZone() final;
    bool TryBuyUpgrade() final;
    /// Free of charge.
    void IncreaseLevel();

    int CurrentLevel() const override { return _currentLevel; }
    void SetCurrentLevel(int level) { _currentLevel = level; }
    virtual int MaxLevelUp() const = 0;
    float Progress() const override;
    float LocalThresholdProgress() const final;
    bool IsOpened() const override = 0;
    bool IsMaxLevel() const final { return _currentLevel >= MaxLevelUp(); }
    bool IsCanUpgrade() const final;
    bool IsCanBuyZone() const final;

    Vector3 WidgetPoint() const override = 0;
    bool IsShowAlert() const final { return IsCanBuyZone() || IsCanUpgrade(); }
    AlertHeights AlertHeightOffset() const override { return {80, 80}; }

protected:
    void OnCreate() override;
    /// The first step of a zone's initialisation.
    void InitUpgradeZone(IObjectResolver& resolver);
    void SetActiveInteractTrigger(bool isActive);
    void UpdateAlert() { UpdateAlertZoneStateEvent.Raise(*this); }

    /// What the player taps. Asked for once.
    virtual Collider& GetCollider() = 0;
    /// Has the widgets and the badge redraw.
    virtual void UpdateState() = 0;
    virtual void OnPurchaseZone() = 0;
    virtual void OnSelectZone() = 0;
    virtual void ActiveZoneMainView() = 0;
    /// Stores the level, held at `MaxLevelUp`, and applies what it changes.
    virtual void SetLevel(int nextLevel) = 0;
    virtual void TryShowBonusMsg() {}

    IObjectResolver* _resolver = nullptr;

private:
    bool TryPay(bool isAllowed, int price);
    Task<> HideNextFrameAsync();

    IStatsService* _statsService = nullptr;
    Collider* _collider = nullptr;
    UpgradeZoneState _menuState = UpgradeZoneState::HideMenu;
    int _currentLevel = 0;
};

/// For the owner of several zones, when one of them is selected.
template <class Zone>
void HideOtherMenus(const std::vector<Zone*>& zones, const Zone& selected) {
    for (Zone* zone : zones)
        if (zone != &selected)
            zone->HideMenu();
}

} // namespace fenceline
