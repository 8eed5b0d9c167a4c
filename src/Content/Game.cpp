/*
 * Loads the configuration, fills in its object templates and opens the first scene on a new
 * engine.
 */
#include "Content/Game.h"

#include "Content/Catalogue.h"
#include "Content/Map/MapTemplate.h"
#include "Content/Scenes.h"
#include "Content/UI/LoadingScreenTemplate.h"
#include "Runtime/Data/Configs/MainConfig.h"

namespace fenceline {

std::unique_ptr<const MainConfig> Game::LoadConfig(const Options& options) {
    auto config = std::make_unique<MainConfig>(LoadMainConfig());
    FillCatalogue(config->Factory);
    config->LoadingScreen.LoadingScreenTemplate = BuildLoadingScreen;
    for (MapCollections& location : config->Level.Maps)
        location.MapTemplate = LoadMapTemplate(location.Folder);
    // Runs last, so that it can also replace the templates set above.
    if (options.adjustConfig)
        options.adjustConfig(*config);
    return config;
}

Game::Game(const Options& options) : _config(LoadConfig(options)), _engine(options.engine) {
    // The scene builders keep a reference to the configuration. `_config` is declared before
    // `_engine`, so it is destroyed after it.
    OpenFirstScene(_engine.Scenes(), *_config);
}

Game::~Game() = default;

} // namespace fenceline
