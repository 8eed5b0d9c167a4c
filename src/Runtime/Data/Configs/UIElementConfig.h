#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/Sprite.h"
#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Util/DataStruct/EnableState.h"

namespace fenceline {

struct UIButtonConfig {
    float StartTimeout = 1;        ///< Seconds before a held button begins to repeat.
    float AutoClickTimeout = 0.5f; ///< Seconds between two repeats.

    void Check(const JsonNode& node) const {
        AtLeast(node, "StartTimeout", StartTimeout, 0.01f);
        AtLeast(node, "AutoClickTimeout", AutoClickTimeout, 0.01f);
    }
};
BOOST_DESCRIBE_STRUCT(UIButtonConfig, (), (StartTimeout, AutoClickTimeout))

/// A price button's looks when the price can and can't be paid.
struct UIGreenToGrayButtonConfig {
    EnableState<const Sprite*> PriceButtonSprites;
    EnableState<Color> PriceColors;
};
BOOST_DESCRIBE_STRUCT(UIGreenToGrayButtonConfig, (), (PriceButtonSprites, PriceColors))

struct UIElementConfig {
    static constexpr std::string_view FOLDER = "config";

    UIButtonConfig Button;
    UIGreenToGrayButtonConfig GreenToGrayButton;
};
BOOST_DESCRIBE_STRUCT(UIElementConfig, (), (Button, GreenToGrayButton))

} // namespace fenceline
