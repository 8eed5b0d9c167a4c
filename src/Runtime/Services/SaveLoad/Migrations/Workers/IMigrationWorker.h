#pragma once

#include "Runtime/Data/Persistent/GameStateData.h"

namespace fenceline {

struct MainConfig;

/// Brings the save record one version forward.
class IMigrationWorker {
public:
    virtual ~IMigrationWorker() = default;

    virtual GameStateData Migrate(const MainConfig& config, const GameStateData& currentData) const = 0;
};

} // namespace fenceline
