#pragma once

#include "Engine/Core/Color.h"
#include "Runtime/Data/Configs/ConfigRules.h"

namespace fenceline {

struct DamageVfx {
    float BlinkDuration = 0.5f; ///< Seconds, half rising and half falling.
    Color BlinkColor = BLACK;   ///< Emission at the peak.

    void Check(const JsonNode& node) const { AtLeast(node, "BlinkDuration", BlinkDuration, 0.01f); }
};
BOOST_DESCRIBE_STRUCT(DamageVfx, (), (BlinkDuration, BlinkColor))

struct DeathVfx {
    float Duration = 0.5f;
    fenceline::Color Color = BLACK; ///< Blended with the body's own colour.

    void Check(const JsonNode& node) const { AtLeast(node, "Duration", Duration, 0.01f); }
};
BOOST_DESCRIBE_STRUCT(DeathVfx, (), (Duration, Color))

struct MeshVfxConfig {
    static constexpr std::string_view FOLDER = "config";

    DamageVfx Damage;
    DeathVfx Death;
};
BOOST_DESCRIBE_STRUCT(MeshVfxConfig, (), (Damage, Death))

} // namespace fenceline
