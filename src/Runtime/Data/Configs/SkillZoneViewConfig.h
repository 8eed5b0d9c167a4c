#pragma once

#include "Engine/Core/Color.h"

#include <boost/describe/class.hpp>
#include <string_view>

namespace fenceline {

/// The aiming zone's tint where the skill can and can't be used.
struct SkillZoneViewConfig {
    static constexpr std::string_view FOLDER = "config";

    Color EnableColor{0, 1, 0, 1};
    Color DisableColor{1, 0, 0, 1};
};
BOOST_DESCRIBE_STRUCT(SkillZoneViewConfig, (), (EnableColor, DisableColor))

} // namespace fenceline
