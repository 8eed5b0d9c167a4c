#pragma once

#include "Engine/Scene/LifetimeScope.h"

namespace fenceline {

struct MainConfig;

/// The services of a location. Every location gets a new "Game" scene, and with it all of these anew.
class GameLifetimeScope final : public LifetimeScope {
public:
    explicit GameLifetimeScope(const MainConfig& mainConfig) : _mainConfig(mainConfig) {}

    void Configure(Container& container) override;

private:
    void Configs(Container& container) const;
    void Components(Container& container) const;
    static void Services(Container& container);
    static void Factories(Container& container);

    const MainConfig& _mainConfig;
};

} // namespace fenceline
