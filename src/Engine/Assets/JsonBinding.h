#pragma once

#include "Engine/Assets/JsonNode.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"

#include <map>

// Reads authored JSON into plain structs. A struct described with BOOST_DESCRIBE_STRUCT is read field by field: a
// missing key keeps the field's default and an unknown key is an error. If it has a member
// `void Check(const JsonNode&) const`, that runs afterwards to enforce its bounds. Any other type joins in by declaring
// a `ReadJson` overload beside itself.
namespace fenceline {

template <class T>
concept DescribedStruct = boost::describe::has_describe_members<T>::value;

void ReadJson(const JsonNode& node, bool& value);
void ReadJson(const JsonNode& node, int& value);
void ReadJson(const JsonNode& node, float& value);
void ReadJson(const JsonNode& node, std::string& value);
/// A list of numbers, or one number for every axis.
void ReadJson(const JsonNode& node, Vector2& value);
void ReadJson(const JsonNode& node, Vector3& value);
void ReadJson(const JsonNode& node, Vector4& value);
/// Euler angles in degrees.
void ReadJson(const JsonNode& node, Quaternion& value);
/// "#rrggbb", "#rrggbbaa" or [r, g, b, a].
void ReadJson(const JsonNode& node, Color& value);

/// Fails at the key's own place, or at the object's when the key took its default.
void Require(bool holds, const JsonNode& object, std::string_view key, std::string_view rule);

template <DescribedEnum E>
E ReadEnumName(const JsonNode& node, const std::string& name) {
    if (const std::optional<E> value = ParseEnum<E>(name))
        return *value;
    std::string problem = "\"" + name + "\" is not one of";
    for (const E value : EnumValues<E>())
        problem.append(" ").append(EnumName(value));
    node.Fail(problem);
}

template <DescribedEnum E>
void ReadJson(const JsonNode& node, E& value) {
    value = ReadEnumName<E>(node, node.AsString());
}

template <class T>
void ReadJson(const JsonNode& node, std::optional<T>& value) {
    value.reset();
    if (!node.IsNull())
        ReadJson(node, value.emplace());
}

template <class T>
void ReadJson(const JsonNode& node, std::vector<T>& values) {
    values.clear();
    for (const JsonNode& item : node.Items())
        ReadJson(item, values.emplace_back());
}

/// Keyed by text or by an enumeration's names.
template <class Key, class T>
void ReadJson(const JsonNode& node, std::map<Key, T>& values) {
    values.clear();
    for (const auto& [key, member] : node.Members()) {
        if constexpr (DescribedEnum<Key>)
            ReadJson(member, values[ReadEnumName<Key>(member, key)]);
        else
            ReadJson(member, values[key]);
    }
}

/// The field-by-field reading, for an overload that accepts a shorthand as well.
template <DescribedStruct T>
void ReadFields(const JsonNode& node, T& value) {
    using namespace boost::describe;
    for (const auto& [key, member] : node.Members()) {
        bool isKnown = false;
        boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>([&](auto field) {
            if (key == field.name) {
                ReadJson(member, value.*field.pointer);
                isKnown = true;
            }
        });
        if (!isKnown)
            member.Fail("unknown key");
    }
    if constexpr (requires { value.Check(node); })
        value.Check(node);
}

template <DescribedStruct T>
void ReadJson(const JsonNode& node, T& value) {
    ReadFields(node, value);
}

template <class T>
T Read(const JsonNode& node) {
    T value{};
    ReadJson(node, value);
    return value;
}

} // namespace fenceline
