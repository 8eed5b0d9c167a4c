/*
 * Holds one highlight colour as described data and sets no limits on it.
 */
#pragma once

#include "Engine/Core/Color.h"

#include <boost/describe/class.hpp>
#include <string_view>

namespace fenceline {

struct HighlightVfxConfig {
    static constexpr std::string_view FOLDER = "config";

    Color HighlightColor;
};
BOOST_DESCRIBE_STRUCT(HighlightVfxConfig, (), (HighlightColor))

} // namespace fenceline
