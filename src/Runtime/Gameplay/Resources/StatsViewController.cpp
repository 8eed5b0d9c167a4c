/*
 * Writes the coin balance into the counter as formatted text, at the start and after each change
 * event.
 */
#include "Runtime/Gameplay/Resources/StatsViewController.h"

#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Util/Extensions/SumExtensions.h"

namespace fenceline {

void StatsViewController::Init(IObjectResolver& resolver) {
    auto& stats = resolver.Resolve<IStatsViewModel>();
    stats.ChangeCurrencyAmountEvent.Subscribe(this, [this](IStatsViewModel&, int amount) { ShowAmount(amount); });
    // The event brings only later changes, so the first amount is fetched here.
    ShowAmount(stats.CurrencyAmount());
}

void StatsViewController::ShowAmount(int amount) {
    _currencyCounter.SetText(SumExtensions::GetPriceCoinsWithoutCoinIcon(amount));
}

} // namespace fenceline
