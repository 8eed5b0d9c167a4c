#pragma once

#include "Runtime/Services/SaveLoad/Migrations/Workers/IMigrationWorker.h"

namespace fenceline {

/// From no record at all to that of a new player.
class MigrationWorker_0 final : public IMigrationWorker {
public:
    GameStateData Migrate(const MainConfig& config, const GameStateData& currentData) const override;
};

} // namespace fenceline
