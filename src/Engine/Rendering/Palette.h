#pragma once

#include "Engine/Assets/JsonNode.h"
#include "Engine/Core/Color.h"

#include <map>

namespace fenceline {

/// A colour as models and effects give it: the name of a palette entry, which a `Skin` can replace, or "#rrggbb".
struct Paint {
    static constexpr int UNNAMED = -1;

    Color color = WHITE;
    int entry = UNNAMED;
};
void ReadJson(const JsonNode& node, Paint& paint);

/// The named colours that all of the art shares: palette.json.
class Palette {
public:
    static constexpr std::string_view FOLDER = "";
    static Palette Load(const std::string& name);

    static const Palette& Get();

    /// Null for a name that isn't in the palette.
    const Paint* Find(std::string_view name) const;
    /// Throws an `AssetError` for a name that isn't in the palette.
    Color operator[](std::string_view name) const;

private:
    std::map<std::string, Paint, std::less<>> _entries;
};

} // namespace fenceline
