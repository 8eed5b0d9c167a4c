/*
 * Passes coin changes on to the location's data service, then reads the balance back and sends it
 * to the listeners. A refused spend raises no event.
 */
#include "Runtime/Gameplay/Resources/StatsService.h"

#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"

namespace fenceline {

int StatsService::CurrencyAmount() const { return _locationDataService.CurrencyAmount(); }

void StatsService::AddMoney(int sum) {
    _locationDataService.AddCurrencySum(sum);
    ChangeCurrencyAmountEvent.Raise(*this, CurrencyAmount());
}

bool StatsService::TrySpendMoney(int sum) {
    if (!_locationDataService.TrySpendCurrency(sum))
        return false;
    ChangeCurrencyAmountEvent.Raise(*this, CurrencyAmount());
    return true;
}

} // namespace fenceline
