#include "Runtime/Services/Rewards/RewardManager.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Gameplay/UI/Popup/IPopupManager.h"
#include "Runtime/Gameplay/UI/Reward/IRewardProvider.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"

namespace fenceline {

RewardManager::RewardManager(IObjectResolver& resolver, IStatsService& statsService, IPopupManager& popupManager,
                             ILocationDataService& locationDataService)
    : _resolver(resolver), _statsService(statsService), _popupManager(popupManager),
      _locationDataService(locationDataService) {}

void RewardManager::AddCurrency(int amount, const Vector3& startPoint, CurrencyType currencyType) {
    if (currencyType != CurrencyType::Soft)
        return;
    _statsService.AddMoney(amount);
    ShowMoneyPopup(amount, startPoint);
}

void RewardManager::AddCoinWithFlyAnimation(int amount, const Vector3& startPoint, bool isConvertToScreenPoint) {
    if (!_gameplayScreen)
        _gameplayScreen = &_resolver.Resolve<IGameplayScreen>();

    const Vector3 screenPoint = isConvertToScreenPoint ? Camera::Main().WorldToScreen(startPoint) : startPoint;
    amount = std::min(amount, std::numeric_limits<int>::max() - _softCurrencyBuffer);
    SetBuffer(_softCurrencyBuffer + std::max(amount, 0));
    if (isConvertToScreenPoint) {
        ShowMoneyPopup(amount, startPoint);
    } else {
        // Departs from showing every money text as a text of the world. A screen point, a quest card's, is shown as a
        // point of the screen: taken as a point of the world, it would be projected far from the card.
        ShowSum(amount, PopupType::UI, {Vector2{startPoint} / Screen::Get().Size(), 0});
    }

    const auto onLanding = [this, paid = _unpaidFlights.Token()](int share) {
        if (!paid.IsCancelled())
            PayFromBuffer(share);
    };
    StartTask(_gameplayScreen->RewardProvider().PlayFlyRewardAsync(amount, CurrencyType::Soft, screenPoint, 1,
                                                                   onLanding, nullptr));
}

void RewardManager::SaveBufferCurrency() {
    _unpaidFlights.Reset();
    if (_softCurrencyBuffer > 0)
        PayFromBuffer(_softCurrencyBuffer);
}

void RewardManager::ShowMoneyPopup(int sum, const Vector3& position) { ShowSum(sum, PopupType::WORLD, position); }

void RewardManager::ShowSum(int sum, PopupType type, const Vector3& point) {
    _popupManager.ShowPopup(type, point, fmt::format("+{}", sum), WHITE);
}

void RewardManager::SetBuffer(int amount) {
    _softCurrencyBuffer = amount;
    _locationDataService.SetCurrencyInFlight(amount);
}

void RewardManager::PayFromBuffer(int amount) {
    // In this order, so that a listener that saves counts the coins once.
    SetBuffer(_softCurrencyBuffer - amount);
    _statsService.AddMoney(amount);
}

} // namespace fenceline
