#include "Runtime/Services/SaveLoad/SaveLoadManager.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Services/SaveLoad/Migrations/IMigrationDataProvider.h"

namespace fenceline {

SaveLoadManager::SaveLoadManager(IRepository& repository, IMigrationDataProvider& migrationDataProvider,
                                 TutorialSaveLoadProvider& tutorial, PlayerStatsSaveLoadProvider& player,
                                 LocationSaveLoadProvider& locations, UpgradeStoreDataSaveLoadProvider& upgrades)
    : _repository(repository), _migrationDataProvider(migrationDataProvider),
      _saveLoaders{&player, &tutorial, &locations, &upgrades} {}

void SaveLoadManager::LoadData() {
    _repository.LoadState();
    _migrationDataProvider.TryMigrationData();
    const auto record = _repository.GetData<GameStateData>();
    for (ISaveLoader* loader : _saveLoaders)
        loader->LoadData(record);
    _isLoaded = true;
}

void SaveLoadManager::SaveData() {
    CollectInto(_repository.GetData<GameStateData>());
    _repository.SaveState();
}

void SaveLoadManager::SaveAndDamp() {
    SaveData();
    _repository.SaveAndDamp();
}

Task<> SaveLoadManager::SaveDataAsync(CancellationToken token) {
    auto record = _repository.GetData<GameStateData>();
    co_await NextFrame(token);
    // All parts in one frame: a purchase in between could be saved as sold but not paid for or applied.
    CollectInto(std::move(record));
    co_await NextFrame(token);
    _repository.SaveState();
}

Task<> SaveLoadManager::SaveAndDampAsync(CancellationToken token) {
    co_await SaveDataAsync(token);
    _repository.SaveAndDamp();
}

void SaveLoadManager::Dispose() {
    // Before the load the data services are empty, and saving them would wipe the player's progress.
    if (_isLoaded)
        SaveAndDamp();
}

void SaveLoadManager::CollectInto(GameStateData record) {
    for (ISaveLoader* loader : _saveLoaders)
        loader->SaveData(record);
}

} // namespace fenceline
