#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <string_view>

namespace fenceline {

class Model;
struct Bitmap;

/// A length for each side of a rectangle, in canvas units.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Edges All(float length) { return {length, length, length, length}; }

    /// What they take up together, across and up.
    Vector2 Size() const { return {left + right, top + bottom}; }
};

/// A picture for the interface: "coin" is icons/coin.svg, and "model:items/gun" is a portrait of that model.
/// "grey:coin" is either in shades of grey, as light as the colours were.
/// It has no pixels of its own; they are made when it is drawn, at the size that it has on the screen.
struct Sprite {
    static constexpr std::string_view FOLDER = "icons";
    static constexpr std::string_view GREY_PREFIX = "grey:";
    static Sprite Load(const std::string& name);

    /// Stretched over that many pixels, with premultiplied alpha.
    Bitmap Rasterize(glm::ivec2 pixels) const;

    std::string name;
    Vector2 size;    ///< As authored, in canvas units.
    Edges border;    ///< What a sliced image doesn't stretch: `data-border="left top right bottom"` in the file.
    std::string svg; ///< The file's text; empty for a portrait.
    const Model* model = nullptr;
    bool isGrey = false;
};

} // namespace fenceline
