#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"

namespace fenceline {

struct SaveDataSchedulerConfig {
    float SaveDelay = 1; ///< Seconds of game time between two autosaves.

    void Check(const JsonNode& node) const { AtLeast(node, "SaveDelay", SaveDelay, 0); }
};
BOOST_DESCRIBE_STRUCT(SaveDataSchedulerConfig, (), (SaveDelay))

} // namespace fenceline
