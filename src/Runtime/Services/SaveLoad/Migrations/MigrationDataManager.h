/*
 * Turns what the repository holds into a migrated and repaired record, using an ordered list of
 * workers.
 */
#pragma once

#include "Runtime/Services/SaveLoad/Migrations/IMigrationDataProvider.h"
#include "Runtime/Services/SaveLoad/Migrations/Workers/IMigrationWorker.h"

#include <memory>

namespace fenceline {

class IRepository;

class MigrationDataManager final : public IMigrationDataProvider {
public:
    MigrationDataManager(IRepository& repository, const MainConfig& mainConfig);

    void TryMigrationData() override;

private:
    void Migrate(GameStateData& record) const;

    // Held by reference, so the repository and the config have to outlive the manager.
    IRepository& _repository;
    const MainConfig& _mainConfig;
    std::vector<std::unique_ptr<IMigrationWorker>> _workers; ///< Each takes the versions below its own position.
};

} // namespace fenceline
