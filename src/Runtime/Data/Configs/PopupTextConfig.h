#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Data/Configs/ConfigRules.h"

namespace fenceline {

struct PopupTextConfig {
    static constexpr std::string_view FOLDER = "config";

    float StartVelocity = 5;      ///< Upward, in units per second.
    float VelocityDecayRate = 10; ///< Speed lost per second.
    float TimeBeforeFadeStart = 0.6f;
    float FadeSpeed = 3; ///< Alpha lost per second.
    float MinVerticalOffset = 50;
    /// A new popup is moved right and up by a random part of its spread.
    Vector3 MinSpread{80, 80, 1};
    Vector3 MiddleSpread{120, 120, 1};
    Vector3 BigSpread{200, 200, 1};

    void Check(const JsonNode& node) const {
        AtLeast(node, "StartVelocity", StartVelocity, 1);
        AtLeast(node, "VelocityDecayRate", VelocityDecayRate, 1);
        AtLeast(node, "TimeBeforeFadeStart", TimeBeforeFadeStart, 0.01f);
        AtLeast(node, "FadeSpeed", FadeSpeed, 0.01f);
        AtLeast(node, "MinVerticalOffset", MinVerticalOffset, 0.01f);
    }
};
BOOST_DESCRIBE_STRUCT(PopupTextConfig, (),
                      (StartVelocity, VelocityDecayRate, TimeBeforeFadeStart, FadeSpeed, MinVerticalOffset, MinSpread,
                       MiddleSpread, BigSpread))

} // namespace fenceline
