/*
 * Looks up the map configuration of the current location by its index each time it is asked,
 * caching nothing.
 */
#pragma once

#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Services/Configs/IConfigService.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"

namespace fenceline {

class GameConfigService final : public IConfigService {
public:
    GameConfigService(const MainConfig& config, ILocationDataService& locationData)
        : _config(config), _locationData(locationData) {}

    // A caller that keeps the reference stays with the old location after the index changes, so
    // ask again then.
    const MapCollections& GetCurrentMapConfig() const override {
        return _config.Level.Location(_locationData.CurrentLocationIndex());
    }

private:
    const MainConfig& _config;
    ILocationDataService& _locationData;
};

} // namespace fenceline
