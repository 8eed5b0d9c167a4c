/*
 * Turns names into shared colours, both for code that asks the palette and for paints read from
 * JSON. A paint found by name carries its entry number along with its colour.
 */
#include "Engine/Rendering/Palette.h"

#include "Engine/Assets/Assets.h"

#include <fmt/core.h>

namespace fenceline {
namespace {

std::string NotInPalette(std::string_view name) { return fmt::format("\"{}\" is not in the palette", name); }

} // namespace

void ReadJson(const JsonNode& node, Paint& paint) {
    // A literal colour leaves `entry` at `UNNAMED`, which marks it as no palette entry.
    if (!node.IsString() || node.AsString().starts_with('#'))
        paint = {Read<Color>(node)};
    else if (const Paint* named = Palette::Get().Find(node.AsString()))
        paint = *named;
    else
        node.Fail(NotInPalette(node.AsString()));
}

Palette Palette::Load(const std::string& name) {
    Palette palette;
    // The size is taken before the insertion, so entries are numbered 0, 1, 2 in reading order,
    // not in the map's sorted order.
    for (const auto& [key, color] : JsonNode::Load(Assets::Folder() / (name + ".json")).Members())
        palette._entries.emplace(key, Paint{Read<Color>(color), static_cast<int>(palette._entries.size())});
    return palette;
}

const Palette& Palette::Get() { return Assets::Get<Palette>("palette"); }

const Paint* Palette::Find(std::string_view name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : &found->second;
}

Color Palette::operator[](std::string_view name) const {
    const Paint* paint = Find(name);
    if (!paint)
        throw AssetError{NotInPalette(name)};
    return paint->color;
}

} // namespace fenceline
