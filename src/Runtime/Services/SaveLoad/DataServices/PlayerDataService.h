/*
 * Holds the index of the location that the player is at, for the other data services and for the
 * save.
 */
#pragma once

#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Services/SaveLoad/DataServices/IPlayerDataService.h"

namespace fenceline {

class PlayerDataService final : public IPlayerDataService {
public:
    explicit PlayerDataService(const MainConfig& config) : _config(config) {}

    int CurrentLocationIndex() const override { return _currentLocationIndex; }
    // With 3 locations, index 3 becomes 0. The config needs at least one location.
    void SetNextLocationIndex(int index) override { _currentLocationIndex = index % _config.Level.LocationCount(); }

    int GetData() const { return _currentLocationIndex; }
    // Taken without wrapping, so the index has to be in range already.
    void SetData(int locationIndex) { _currentLocationIndex = locationIndex; }

private:
    const MainConfig& _config;
    int _currentLocationIndex = 0;
};

} // namespace fenceline
