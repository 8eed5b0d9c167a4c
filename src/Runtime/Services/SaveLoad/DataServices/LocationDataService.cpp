/*
 * Changes the current location's balance and builds the records for a save. For a save, the active
 * workers' parts are first written into the held records, and the coins in flight are then
 * credited to a copy of them.
 */
#include "Runtime/Services/SaveLoad/DataServices/LocationDataService.h"

#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Services/SaveLoad/DataServices/IPlayerDataService.h"

#include <limits>

namespace fenceline {
namespace {

// A negative sum adds nothing, and an excess is cut off: at 2147483640, a credit of 100 adds 7.
// The balance must not be negative, or the subtraction overflows.
void Credit(int& balance, int sum) { balance += std::clamp(sum, 0, std::numeric_limits<int>::max() - balance); }

} // namespace

int LocationDataService::CurrentLocationIndex() const { return _playerDataService.CurrentLocationIndex(); }

bool LocationDataService::TrySpendCurrency(int sum) {
    int& balance = Current().Currency;
    if (sum <= 0 || balance < sum)
        return false;
    balance -= sum;
    return true;
}

void LocationDataService::AddCurrencySum(int sum) { Credit(Current().Currency, sum); }

void LocationDataService::SetDataToDefault() {
    Current() = {.Currency = _mainConfig.Level.Location(CurrentLocationIndex()).StartGameSum};
}

std::map<int, LocationData> LocationDataService::GetData() {
    Pull(_store);
    Pull(_production);
    Pull(_survivors);
    Pull(_boosters);
    Pull(_quests);
    Pull(_skills);
    Pull(_fence);
    std::map<int, LocationData> records = _locations;
    // Credited to the copy only, so that a second save doesn't count the same coins twice.
    Credit(records.at(CurrentLocationIndex()).Currency, _currencyInFlight);
    return records;
}

} // namespace fenceline
