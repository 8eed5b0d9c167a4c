/*
 * Declares the debug start-up step as an interface with one implementation, which works on the
 * location data and tutorial services it is given.
 */
#pragma once

namespace fenceline {

class ILocationDataService;
class ITutorialService;
struct MainConfig;

class IGameCheatsService {
public:
    virtual ~IGameCheatsService() = default;
    virtual void TryEnableCheats() = 0;
};

/// Acts on the configuration's debug flags.
class GameCheatsService final : public IGameCheatsService {
public:
    GameCheatsService(const MainConfig& config, ILocationDataService& locationDataService,
                      ITutorialService& tutorialService)
        : _config(config), _locationDataService(locationDataService), _tutorialService(tutorialService) {}

    void TryEnableCheats() override;

private:
    // Held by reference like the two services, so all three must outlive this object; the flags
    // are read at each call.
    const MainConfig& _config;
    ILocationDataService& _locationDataService;
    ITutorialService& _tutorialService;
};

} // namespace fenceline
