#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Core/Owner.h"
#include "Runtime/Services/SaveLoad/ISaveDataScheduler.h"

namespace fenceline {

class ISaveLoadService;
struct MainConfig;
struct SaveDataSchedulerConfig;

/// Saves every `SaveDelay` seconds of game time, so not at all while the game is paused.
class SavingScheduler final : public Owner, public ISaveDataScheduler, public IDisposable {
public:
    SavingScheduler(ISaveLoadService& saveLoadService, const MainConfig& mainConfig);

    void Run() override { StartTask(SaveRepeatedlyAsync(_processCts.Renew())); }
    void Stop() override { _processCts.Cancel(); }
    void Dispose() override { Stop(); }

private:
    Task<> SaveRepeatedlyAsync(CancellationToken token);

    ISaveLoadService& _saveLoadService;
    const SaveDataSchedulerConfig& _config;
    CancellationSource _processCts;
};

} // namespace fenceline
