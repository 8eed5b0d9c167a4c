/*
 * Reads the stored record, runs the migration workers over it, repairs the result and saves it. A
 * missing record takes the same path with a version below the first worker's position, so that
 * this worker builds a new one.
 */
#include "Runtime/Services/SaveLoad/Migrations/MigrationDataManager.h"

#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Services/SaveLoad/Migrations/SaveRepair.h"
#include "Runtime/Services/SaveLoad/Migrations/Workers/MigrationWorker_0.h"
#include "Runtime/Services/SaveLoad/Repository/IRepository.h"

namespace fenceline {

namespace {

constexpr int NO_RECORD_VERSION = -1;

} // namespace

MigrationDataManager::MigrationDataManager(IRepository& repository, const MainConfig& mainConfig)
    : _repository(repository), _mainConfig(mainConfig) {
    _workers.push_back(std::make_unique<MigrationWorker_0>());
}

void MigrationDataManager::TryMigrationData() {
    const std::optional<GameStateData> stored = _repository.TryGetData<GameStateData>();
    GameStateData record = stored.value_or(GameStateData{.Version = NO_RECORD_VERSION});
    Migrate(record);
    RepairRecord(record, _mainConfig.Level);

    // Compared after both steps, so a record that they leave unchanged makes no copy. The copy has
    // to come before the save, which replaces the stored state.
    if (stored && ToJsonText(*stored) != ToJsonText(record))
        _repository.KeepCopyOfSavedState();
    _repository.SetData(record);
    _repository.SaveAndDamp();
}

void MigrationDataManager::Migrate(GameStateData& record) const {
    // Version -1 is below position 0, so worker 0 runs. std::cmp_less is needed because an
    // ordinary comparison would turn -1 into a huge unsigned number.
    for (std::size_t position = 0; position < _workers.size() && record.Version <= 0; ++position)
        if (std::cmp_less(record.Version, position))
            record = _workers[position]->Migrate(_mainConfig, record);
}

} // namespace fenceline
