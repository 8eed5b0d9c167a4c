/*
 * Holds the number of survivors and the delays for bringing them on, with a nested group of two
 * further delays.
 */
#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"

namespace fenceline {

struct AdditionalSystemConfig {
    float SleepTime = 10;
    float WaitNextUnitDelay = 5;

    // No delay may be under 1, so zero can't be used to switch a wait off.
    void Check(const JsonNode& node) const {
        AtLeast(node, "SleepTime", SleepTime, 1);
        AtLeast(node, "WaitNextUnitDelay", WaitNextUnitDelay, 1);
    }
};
BOOST_DESCRIBE_STRUCT(AdditionalSystemConfig, (), (SleepTime, WaitNextUnitDelay))

struct SurvivorSpawnerConfig {
    int BaseSurvivorCount = 1;
    float SpawnUnitDelay = 5; ///< Seconds between two survivors coming on the field.
    AdditionalSystemConfig AdditionalSystem;

    // Covers only this struct's own numbers; the limits of `AdditionalSystem` are in that type's
    // own check.
    void Check(const JsonNode& node) const {
        AtLeast(node, "BaseSurvivorCount", BaseSurvivorCount, 1);
        AtLeast(node, "SpawnUnitDelay", SpawnUnitDelay, 1);
    }
};
BOOST_DESCRIBE_STRUCT(SurvivorSpawnerConfig, (), (BaseSurvivorCount, SpawnUnitDelay, AdditionalSystem))

} // namespace fenceline
