/*
 * Recolours paints by their palette entry, from a list that `ReadJson` fills; an entry without a
 * swap keeps its own colour.
 */
#include "Engine/Rendering/Skin.h"

#include "Engine/Assets/JsonBinding.h"

namespace fenceline {

Color Skin::Apply(const Paint& paint) const {
    const auto swap = std::ranges::find(_swaps, paint.entry, &Paint::entry);
    return swap == _swaps.end() ? paint.color : swap->color;
}

void ReadJson(const JsonNode& node, Skin& skin) {
    for (const auto& [name, color] : node.Members()) {
        // The palette has to hold its entries before a skin is read.
        const Paint* replaced = Palette::Get().Find(name);
        if (!replaced)
            color.Fail("the key is not in the palette");
        skin._swaps.push_back({Read<Paint>(color).color, replaced->entry});
    }
}

} // namespace fenceline
