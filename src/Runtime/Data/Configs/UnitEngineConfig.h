#pragma once

#include "Engine/Navigation/AvoidanceQuality.h"
#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Util/DataStruct/RangeValue.h"

namespace fenceline {

/// How a character walks. Speeds are units per second; a lower priority number is the more important.
struct UnitEngineConfig {
    static constexpr std::string_view FOLDER = "config";

    bool IsUseRangeSpeed = false; ///< `RangeSpeed` stands in for `Speed` and `MaxSpeed`.
    float Speed = 2;
    float MaxSpeed = 4;            ///< The speed of the fastest walk animation.
    bool IsUseRandomSpeed = false; ///< Drawn from `RangeSpeed`, in place of its minimum.
    RangeFloatValue RangeSpeed{0.5f, 5};
    float SpeedRatio = 1;                 ///< Multiplies the animation's playback speed.
    bool IsUseRangeAgentPriority = false; ///< `RangePriority` stands in for `Priority`.
    int Priority = 50;
    RangeIntValue RangePriority{50, 80};
    int HightPriority = 10;
    float StopDistance = 0.6f; ///< Also how near counts as arrived.
    float Acceleration = 60;
    float Rotation = 360; ///< Degrees per second.
    float Radius = 0.3f;
    AvoidanceQuality ObstacleAvoidanceType = AvoidanceQuality::Low;

    void Check(const JsonNode& node) const {
        AtLeast(node, "Speed", Speed, 0.01f);
        AtLeast(node, "MaxSpeed", MaxSpeed, 0.01f);
        AtLeast(node, "SpeedRatio", SpeedRatio, 0.1f);
        AtLeast(node, "Priority", Priority, 1);
        AtLeast(node, "HightPriority", HightPriority, 1);
        AtLeast(node, "StopDistance", StopDistance, 0.01f);
        AtLeast(node, "Acceleration", Acceleration, 1);
        AtLeast(node, "Rotation", Rotation, 1);
        AtLeast(node, "Radius", Radius, 0.1f);
    }
};
BOOST_DESCRIBE_STRUCT(UnitEngineConfig, (),
                      (IsUseRangeSpeed, Speed, MaxSpeed, IsUseRandomSpeed, RangeSpeed, SpeedRatio,
                       IsUseRangeAgentPriority, Priority, RangePriority, HightPriority, StopDistance, Acceleration,
                       Rotation, Radius, ObstacleAvoidanceType))

} // namespace fenceline
