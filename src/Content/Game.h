#pragma once

#include "Engine/Engine.h"

namespace fenceline {

struct MainConfig;

/// The whole game, short of a window: its configuration, an engine and the four scenes, about to boot.
/// Destroying it quits in good order, with a last save.
class Game {
public:
    struct Options {
        Engine::Options engine;
        /// Changes the configuration before the game sees it.
        std::function<void(MainConfig&)> adjustConfig;
    };

    /// Throws an `AssetError` for a fault in the authored data, before anything in the data folder is touched.
    explicit Game(const Options& options);
    ~Game();

    /// With its object templates filled in.
    static std::unique_ptr<const MainConfig> LoadConfig(const Options& options);

    Engine& GetEngine() { return _engine; }
    const MainConfig& Config() const { return *_config; }

private:
    std::unique_ptr<const MainConfig> _config;
    Engine _engine;
};

} // namespace fenceline
