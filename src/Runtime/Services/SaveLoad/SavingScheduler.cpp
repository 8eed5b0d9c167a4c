/*
 * Saves the game in an endless loop that has no exit of its own and relies on the token to end it.
 */
#include "Runtime/Services/SaveLoad/SavingScheduler.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Services/SaveLoad/ISaveLoadService.h"

namespace fenceline {

SavingScheduler::SavingScheduler(ISaveLoadService& saveLoadService, const MainConfig& mainConfig)
    : _saveLoadService(saveLoadService), _config(mainConfig.SaveDataScheduler) {}

Task<> SavingScheduler::SaveRepeatedlyAsync(CancellationToken token) {
    while (true) {
        // The wait comes first, so each new run starts with a full delay.
        co_await Delay(_config.SaveDelay, token);
        co_await _saveLoadService.SaveDataAsync(token);
        _saveLoadService.Damp();
    }
}

} // namespace fenceline
