#pragma once

#include "Engine/Rendering/Palette.h"

namespace fenceline {

/// A palette swap. Its file maps the names of palette entries to the colours that take their place.
class Skin {
public:
    static constexpr std::string_view FOLDER = "skins";

    Color Apply(const Paint& paint) const;

    friend void ReadJson(const JsonNode& node, Skin& skin);

private:
    std::vector<Paint> _swaps; ///< Each has the entry that it replaces.
};

} // namespace fenceline
