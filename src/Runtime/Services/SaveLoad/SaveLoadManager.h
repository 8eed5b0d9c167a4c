/*
 * Carries the game state between the repository and the data services. LoadData reads it in,
 * migrates it and hands one record to all four loaders; the saves have those loaders refill a
 * record before the repository writes it.
 */
#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Services/SaveLoad/ISaveLoadService.h"
#include "Runtime/Services/SaveLoad/SaveLoadProviders/SaveLoadProviders.h"

#include <array>

namespace fenceline {

class IMigrationDataProvider;

class SaveLoadManager final : public ISaveLoadService, public IDisposable {
public:
    SaveLoadManager(IRepository& repository, IMigrationDataProvider& migrationDataProvider,
                    TutorialSaveLoadProvider& tutorial, PlayerStatsSaveLoadProvider& player,
                    LocationSaveLoadProvider& locations, UpgradeStoreDataSaveLoadProvider& upgrades);

    void LoadData() override;
    void SaveData() override;
    void SaveAndDamp() override;
    void Damp() override { _repository.Damp(); }
    Task<> SaveDataAsync(CancellationToken token) override;
    Task<> SaveAndDampAsync(CancellationToken token) override;

    void Dispose() override;

private:
    /// Takes every part at one moment, and leaves the whole in the repository.
    void CollectInto(GameStateData record);

    IRepository& _repository;
    IMigrationDataProvider& _migrationDataProvider;
    // Not owned: the providers must outlive this object, since Dispose still calls them.
    std::array<ISaveLoader*, 4> _saveLoaders;
    // Set last in LoadData, so a load that throws leaves Dispose saving nothing.
    bool _isLoaded = false;
};

} // namespace fenceline
