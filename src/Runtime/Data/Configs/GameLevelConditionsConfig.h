/*
 * Holds the level's money goal, 10000 by default, and rejects a goal below 1 through its check.
 */
#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"

namespace fenceline {

struct GameLevelConditionsConfig {
    static constexpr std::string_view FOLDER = "config";

    int DesiredMoneyAmount = 10000;

    void Check(const JsonNode& node) const { AtLeast(node, "DesiredMoneyAmount", DesiredMoneyAmount, 1); }
};
BOOST_DESCRIBE_STRUCT(GameLevelConditionsConfig, (), (DesiredMoneyAmount))

} // namespace fenceline
