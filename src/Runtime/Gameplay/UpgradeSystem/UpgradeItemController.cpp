/*
 * Keeps the IDs still for sale and derives the offers, the purchase check and the HUD badge from
 * them. A change of currency leads to `Refresh`, which notifies the shop window's model listeners
 * and recomputes the badge. A purchase strikes the ID, announces the item and then takes the
 * price. The HUD's button opens the window, with one request at a time.
 */
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemController.h"

#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Services/Configs/IConfigService.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {

UpgradeItemController::UpgradeItemController(IConfigService& configService, IUpgradeDataService& upgradeDataService,
                                             IStatsService& statsService, WindowManager& windowManager,
                                             CustomDI& customDI)
    : _configService(configService), _upgradeDataService(upgradeDataService), _statsService(statsService),
      _windowManager(windowManager), _customDI(customDI) {}

void UpgradeItemController::Init() {
    _upgradesConfig = &_configService.GetCurrentMapConfig().UpgradeItem;
    // `SetData` reads `_upgradesConfig` when it is given no list, so the configuration is fetched
    // before registering.
    _upgradeDataService.RegisterDataWorker(*this);
    _hudButtonController = _customDI.Resolve<IHudButtonsController>();
    if (_hudButtonController)
        _hudButtonController->PressUpgradeMenuButtonEvent.Subscribe(this, &UpgradeItemController::OnOpenMenuWindow);
    _statsService.ChangeCurrencyAmountEvent.Subscribe(this, &UpgradeItemController::Refresh);
    _isActive = true;
    Refresh();
}

void UpgradeItemController::Dispose() {
    _statsService.ChangeCurrencyAmountEvent.Unsubscribe(this);
    if (_hudButtonController)
        _hudButtonController->PressUpgradeMenuButtonEvent.Unsubscribe(this);
}

void UpgradeItemController::SetData(const std::optional<std::vector<int>>& availableItems) {
    _availableUpgrades = availableItems.value_or(std::vector<int>{});
    // An empty list differs from none: it means that everything is sold and stays empty. With no
    // list, every configured ID goes on sale, once even if it is repeated.
    if (availableItems)
        return;
    for (const UpgradeItemConfig::Element& element : _upgradesConfig->Upgrades)
        if (!IsAvailableUpgradeWithID(element.ID))
            _availableUpgrades.push_back(element.ID);
}

bool UpgradeItemController::IsAvailableUpgradeWithID(int id) const { return Contains(_availableUpgrades, id); }

std::vector<IUpgradeItemViewModel::Offer> UpgradeItemController::GetElements() const {
    std::vector<Offer> offers;
    // An ID that the configuration lacks yields no offer but stays in the list.
    for (const int id : _availableUpgrades)
        if (const UpgradeItemConfig::Element* element = TryGetItem(id))
            offers.push_back({CanBuy(*element), element});
    return offers;
}

void UpgradeItemController::TryBuyItem(int id, const std::function<void()>& onSuccess) {
    // An ID that is not for sale becomes null here, so one test below also covers an ID without an
    // element.
    const UpgradeItemConfig::Element* element = IsAvailableUpgradeWithID(id) ? TryGetItem(id) : nullptr;
    if (!element || !CanBuy(*element))
        return;
    if (onSuccess)
        onSuccess();
    // The ID goes first, so that listeners to the sale already find it unavailable. `element`
    // points into the configuration and outlives the erasure.
    std::erase(_availableUpgrades, id);
    UpgradeProcess(*element->Item);
    _statsService.TrySpendMoney(element->Price);
}

const UpgradeItemConfig::Element* UpgradeItemController::TryGetItem(int id) const {
    return FindFirst(_upgradesConfig->Upgrades, &UpgradeItemConfig::Element::ID, id);
}

// The store is resolved at each call. Without one a seller is refused whatever the balance, while
// other items depend on their price alone.
bool UpgradeItemController::CanBuy(const UpgradeItemConfig::Element& element) const {
    // Refused, and its row greyed, while the store is full: a full store takes no seller, so the item would be paid
    // for and struck from the shop with nothing to show for it.
    if (element.Item->ItemType() == UpgradeItemType::BUY_SELLER)
        if (const IStoreInfo* store = _customDI.Resolve<IStoreInfo>(); !store || !store->IsCanBuySeller())
            return false;
    return _statsService.IsHasMoney(element.Price);
}

void UpgradeItemController::Refresh() {
    UpdateModelEvent.Raise(*this);
    if (_hudButtonController)
        _hudButtonController->UpgradeMenuButton().SetActiveAlert(
            std::ranges::any_of(GetElements(), &Offer::isAvailable));
}

void UpgradeItemController::OnOpenMenuWindow() {
    // The exchange returns the old flag, so only the first press starts a task; later ones are
    // ignored until `OnWindowClosed` clears it.
    if (!std::exchange(_isSendOpenWindowRequest, true))
        StartTask(OpenWindowAsync());
}

Task<> UpgradeItemController::OpenWindowAsync() {
    UpgradeMenuViewController* window = co_await _windowManager.OpenWindowAsync<UpgradeMenuViewController>();
    window->PostInit(*this);
    window->OnAllCloseAnimationCompletedEvent.Subscribe(this, &UpgradeItemController::OnWindowClosed);
}

void UpgradeItemController::OnWindowClosed(IWindow& window) {
    // The manager reuses the same window, so a subscription left here would be joined by another
    // at the next opening.
    window.OnAllCloseAnimationCompletedEvent.Unsubscribe(this);
    _isSendOpenWindowRequest = false;
}

} // namespace fenceline
