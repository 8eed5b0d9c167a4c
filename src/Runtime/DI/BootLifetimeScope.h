#pragma once

#include "Engine/Scene/LifetimeScope.h"

namespace fenceline {

struct MainConfig;

/// The services of the first scene.
class BootLifetimeScope final : public LifetimeScope {
public:
    explicit BootLifetimeScope(const MainConfig& mainConfig) : _mainConfig(mainConfig) {}

    void Configure(Container& container) override;

private:
    const MainConfig& _mainConfig;
};

} // namespace fenceline
