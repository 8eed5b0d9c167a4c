/*
 * Reads the basic values that the templates for structs, lists and maps come down to. The plain
 * overloads leave the type check to the node, which throws with the place of the wrong value.
 * Vectors, angles and unquoted colours share one reader.
 */
#include "Engine/Assets/JsonBinding.h"

#include <fmt/core.h>

#include <charconv>

namespace fenceline {
namespace {

template <glm::length_t N>
glm::vec<N, float> ReadVector(const JsonNode& node) {
    // For three axes, 2 reads as (2, 2, 2).
    if (node.IsNumber())
        return glm::vec<N, float>{node.AsFloat()};
    const std::vector<JsonNode> items = node.Items();
    if (items.size() != N)
        node.Fail(fmt::format("expected {} numbers", N));
    glm::vec<N, float> vector;
    for (glm::length_t axis = 0; axis < N; ++axis)
        vector[axis] = items[static_cast<std::size_t>(axis)].AsFloat();
    return vector;
}

} // namespace

void ReadJson(const JsonNode& node, bool& value) { value = node.AsBool(); }
void ReadJson(const JsonNode& node, int& value) { value = node.AsInt(); }
void ReadJson(const JsonNode& node, float& value) { value = node.AsFloat(); }
void ReadJson(const JsonNode& node, std::string& value) { value = node.AsString(); }
void ReadJson(const JsonNode& node, Vector2& value) { value = ReadVector<2>(node); }
void ReadJson(const JsonNode& node, Vector3& value) { value = ReadVector<3>(node); }
void ReadJson(const JsonNode& node, Vector4& value) { value = ReadVector<4>(node); }
void ReadJson(const JsonNode& node, Quaternion& value) { value = FromEuler(ReadVector<3>(node)); }

void ReadJson(const JsonNode& node, Color& value) {
    if (!node.IsString()) {
        const Vector4 channels = ReadVector<4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::string& text = node.AsString();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    const bool hasAlpha = text.size() == 9;
    // The length is tested first, so that there is a first character to look at. Parsing stops at
    // the first character that isn't a hex digit, so "#ffcc0g" ends short and is refused.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end)
        node.Fail("expected a colour such as \"#ffcc00\"");
    // For "#ffcc0080" the shift leaves ffcc00, and the low byte 80 gives an alpha of 128/255,
    // about 0.5.
    value = hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255) : Color::Hex(bits);
}

void Require(bool holds, const JsonNode& object, std::string_view key, std::string_view rule) {
    if (holds)
        return;
    // `Find` throws on anything but an object, and a value with a shorthand may not be one.
    const std::optional<JsonNode> member = object.IsObject() ? object.Find(key) : std::nullopt;
    member.value_or(object).Fail(fmt::format("{} {}", key, rule));
}

} // namespace fenceline
