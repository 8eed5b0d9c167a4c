#pragma once

#include "Runtime/Data/Persistent/LocationData.h"

#include <string>

namespace fenceline {

struct UpgradeServiceData {
    std::optional<std::vector<int>> AvailableUpgradeItems; ///< IDs not yet bought; without it, all are for sale.
};
BOOST_DESCRIBE_STRUCT(UpgradeServiceData, (), (AvailableUpgradeItems))

/// The root of the save file. Its maps are keyed by location index.
struct GameStateData {
    int CurrentLocationIndex = 0;
    std::map<int, LocationData> Locations;
    std::map<int, UpgradeServiceData> Upgrades;
    std::vector<std::string> CompletedTutorials; ///< Class names of tutorial steps.
    int Version = 0;
};
BOOST_DESCRIBE_STRUCT(GameStateData, (), (CurrentLocationIndex, Locations, Upgrades, CompletedTutorials, Version))

} // namespace fenceline
