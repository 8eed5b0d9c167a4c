#pragma once

#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemService.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemViewModel.h"
#include "Runtime/Services/SaveLoad/DataServices/IUpgradeDataService.h"

namespace fenceline {

class CustomDI;
class IConfigService;
class IHudButtonsController;
class IStatsService;
class IWindow;
class WindowManager;

/// The shop of one-time items. It opens its window from the HUD's button, and lights that button's badge while
/// something can be bought.
class UpgradeItemController final : public Owner,
                                    public IUpgradeItemService,
                                    public IUpgradeItemViewModel,
                                    public IUpgradeDataWorker {
public:
    UpgradeItemController(IConfigService& configService, IUpgradeDataService& upgradeDataService,
                          IStatsService& statsService, WindowManager& windowManager, CustomDI& customDI);

    void Init() override;
    void Clear() override { _isActive = false; }
    /// Stops following the wallet and the HUD's button, which otherwise lasts as long as the scope.
    void Dispose();
    bool IsAvailableUpgradeWithID(int id) const override;
    /// Has the item applied, bought or not.
    void UpgradeProcess(const UpgradeItemBase& item) { UpgradeProcessSuccessEvent.Raise(*this, item); }

    bool IsAllUpgradesCompleted() const override { return _availableUpgrades.empty(); }
    std::vector<Offer> GetElements() const override;
    void TryBuyItem(int id, const std::function<void()>& onSuccess) override;

    bool IsActive() const override { return _isActive; }
    const std::vector<int>& GetData() const override { return _availableUpgrades; }
    void SetData(const std::optional<std::vector<int>>& availableItems) override;

private:
    const UpgradeItemConfig::Element* TryGetItem(int id) const;
    bool CanBuy(const UpgradeItemConfig::Element& element) const;
    void Refresh();

    void OnOpenMenuWindow();
    Task<> OpenWindowAsync();
    void OnWindowClosed(IWindow& window);

    IConfigService& _configService;
    IUpgradeDataService& _upgradeDataService;
    IStatsService& _statsService;
    WindowManager& _windowManager;
    CustomDI& _customDI;
    const UpgradeItemConfig* _upgradesConfig = nullptr;
    IHudButtonsController* _hudButtonController = nullptr;
    std::vector<int> _availableUpgrades;   ///< IDs not yet bought; may hold some that the configuration no longer has.
    bool _isSendOpenWindowRequest = false; ///< From the press until the window has finished closing.
    bool _isActive = false;
};

} // namespace fenceline
