#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Core/Owner.h"
#include "Runtime/Gameplay/Resources/CurrencyType.h"
#include "Runtime/Services/Rewards/IRewardManager.h"

namespace fenceline {

class IGameplayScreen;
class ILocationDataService;
class IPopupManager;
class IStatsService;
enum class PopupType;

/// Coins in flight are not in the wallet yet, but every save counts them, so no way of leaving the game loses any.
class RewardManager final : public IRewardManager, public Owner, public IDisposable {
public:
    RewardManager(IObjectResolver& resolver, IStatsService& statsService, IPopupManager& popupManager,
                  ILocationDataService& locationDataService);

    void AddCoin(int amount, const Vector3& point) override { AddCurrency(amount, point, CurrencyType::Soft); }
    void AddCoinWithFlyAnimation(int amount, const Vector3& startPoint, bool isConvertToScreenPoint) override;
    void SaveBufferCurrency() override;
    void Dispose() override { SaveBufferCurrency(); }

    void AddCurrency(int amount, const Vector3& startPoint, CurrencyType currencyType);
    /// At a point of the world.
    void ShowMoneyPopup(int sum, const Vector3& position);
    /// Shows the sum and credits nothing.
    void AddMoneyWithPopupAndVfx(int sum, const Vector3& position) { ShowMoneyPopup(sum, position); }

private:
    void ShowSum(int sum, PopupType type, const Vector3& point);
    void SetBuffer(int amount);
    void PayFromBuffer(int amount);

    IObjectResolver& _resolver;
    IStatsService& _statsService;
    IPopupManager& _popupManager;
    ILocationDataService& _locationDataService;
    IGameplayScreen* _gameplayScreen = nullptr;
    int _softCurrencyBuffer = 0;       ///< Announced and not yet credited.
    CancellationSource _unpaidFlights; ///< Cancelled for the flights that have been paid before they land.
};

} // namespace fenceline
