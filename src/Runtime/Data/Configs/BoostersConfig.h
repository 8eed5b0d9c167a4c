/*
 * Holds the timings and strengths of the boosters, with defaults, lower bounds and descriptions of
 * the fields for reflection.
 */
#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Services/Boosters/LocalBoosterType.h"

#include <string>
#include <vector>

namespace fenceline {

struct WorkerSettings {
    // With the defaults, a speed-up started at 0 s ends at 10 s, and the next can start at 70 s.
    float RestoreCooldown = 60; ///< Seconds from the end of a speed-up until the next can start.
    float ActiveDuration = 10;
    // Plain text that is not derived from BoosterMultiplier, so a new multiplier needs a new title
    // as well.
    std::string BoostButtonTitle = "Boost x2.0";

    void Check(const JsonNode& node) const {
        AtLeast(node, "RestoreCooldown", RestoreCooldown, 0.1f);
        AtLeast(node, "ActiveDuration", ActiveDuration, 0.1f);
    }
};
BOOST_DESCRIBE_STRUCT(WorkerSettings, (), (RestoreCooldown, ActiveDuration, BoostButtonTitle))

struct LocalBuster {
    LocalBoosterType Type{};
    float Duration = 5;
    float BoosterMultiplier = 2;

    // A multiplier below 1 passes; zero and negative ones do not.
    void Check(const JsonNode& node) const {
        AtLeast(node, "Duration", Duration, 0.1f);
        AtLeast(node, "BoosterMultiplier", BoosterMultiplier, 0.01f);
    }
};
BOOST_DESCRIBE_STRUCT(LocalBuster, (), (Type, Duration, BoosterMultiplier))

/// The speed-up button.
struct BoostersConfig {
    WorkerSettings Settings;
    std::vector<LocalBuster> LocalBoosters; ///< One for each type.
};
BOOST_DESCRIBE_STRUCT(BoostersConfig, (), (Settings, LocalBoosters))

} // namespace fenceline
