/*
 * Applies the debug options for money and for skipping tutorials, each independently of the other.
 */
#include "Runtime/Services/Cheats/GameCheatsService.h"

#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"

namespace fenceline {

void GameCheatsService::TryEnableCheats() {
    const auto& debug = _config.Debug;
    const int startSum = _config.Level.Location(_locationDataService.CurrentLocationIndex()).StartGameSum;
    // Adds money only while the balance is no higher than the location's starting sum: with a sum
    // of 100, a balance of 100 qualifies and 101 doesn't.
    if (debug.IsCheatMoney && _locationDataService.CurrencyAmount() <= startSum)
        _locationDataService.AddCurrencySum(debug.StartMoneyAmount);
    if (debug.IsSkipTutor)
        _tutorialService.CompletedAllTutors();
}

} // namespace fenceline
