/*
 * Wraps the battlefield's navigation settings in a described struct, so that they form a config of
 * their own.
 */
#pragma once

#include "Runtime/Gameplay/BattleField/BattleFieldNavigationSettings.h"

#include <string_view>

namespace fenceline {

struct MapAreaConfig {
    static constexpr std::string_view FOLDER = "config";

    BattleFieldNavigationSettings NavigationAreaSettings;
};
BOOST_DESCRIBE_STRUCT(MapAreaConfig, (), (NavigationAreaSettings))

} // namespace fenceline
