/*
 * Builds a new player's record from the config and takes nothing from the record passed in.
 */
#include "Runtime/Services/SaveLoad/Migrations/Workers/MigrationWorker_0.h"

#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Data/GameConstants.h"
#include "Runtime/Services/SaveLoad/Migrations/SaveRepair.h"

namespace fenceline {

GameStateData MigrationWorker_0::Migrate(const MainConfig& config, const GameStateData& /*currentData*/) const {
    // Fields that neither this line nor AddMissingLocations sets keep their defaults.
    GameStateData record{.Version = GameConstants::GAME_VERSION};
    AddMissingLocations(record, config.Level);
    return record;
}

} // namespace fenceline
