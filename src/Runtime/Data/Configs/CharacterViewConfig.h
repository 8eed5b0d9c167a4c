/*
 * Tunes how character animations blend and how many variants each kind of animation has. The
 * defaults stand for whatever is not set, and Check holds each number to a lower bound.
 */
#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"

namespace fenceline {

struct CharacterViewConfig {
    static constexpr std::string_view FOLDER = "config";

    // For a state 2 s long, 0.1 gives a fade of 0.2 s.
    float DefaultCrossFadeTime = 0.1f; ///< A fraction of the state's length.
    float DieCrossFadeTime = 0.2f;
    float ChangeSpeedSmoothTime = 2;     ///< Smoothing rate of the speed and direction parameters.
    // At 40 per second, the weight goes from 0 to 1 in 0.025 s.
    float ChangeHoldItemSmoothTime = 40; ///< Largest change of the hand layer's weight per second.
    int IdleAnimationCount = 3;
    int WalkAnimationCount = 3;
    int MeeleAttackAnimationCount = 3;
    int DamageAnimationCount = 3;
    int DieAnimationCount = 3;

    void Check(const JsonNode& node) const {
        AtLeast(node, "DefaultCrossFadeTime", DefaultCrossFadeTime, 0.01f);
        AtLeast(node, "DieCrossFadeTime", DieCrossFadeTime, 0.01f);
        AtLeast(node, "ChangeSpeedSmoothTime", ChangeSpeedSmoothTime, 0.01f);
        AtLeast(node, "ChangeHoldItemSmoothTime", ChangeHoldItemSmoothTime, 0.01f);
        // Each kind of animation needs at least one variant, so a count of 0 is refused. The
        // counts pass through AtLeast as floats, which is exact for numbers this small.
        AtLeast(node, "IdleAnimationCount", IdleAnimationCount, 1);
        AtLeast(node, "WalkAnimationCount", WalkAnimationCount, 1);
        AtLeast(node, "MeeleAttackAnimationCount", MeeleAttackAnimationCount, 1);
        AtLeast(node, "DamageAnimationCount", DamageAnimationCount, 1);
        AtLeast(node, "DieAnimationCount", DieAnimationCount, 1);
    }
};
BOOST_DESCRIBE_STRUCT(CharacterViewConfig, (),
                      (DefaultCrossFadeTime, DieCrossFadeTime, ChangeSpeedSmoothTime, ChangeHoldItemSmoothTime,
                       IdleAnimationCount, WalkAnimationCount, MeeleAttackAnimationCount, DamageAnimationCount,
                       DieAnimationCount))

} // namespace fenceline
