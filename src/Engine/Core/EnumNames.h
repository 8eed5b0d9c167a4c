#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// For enumerations declared with BOOST_DEFINE_ENUM_CLASS, or described with BOOST_DESCRIBE_ENUM.
namespace fenceline {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

/// In declaration order.
template <DescribedEnum E>
constexpr auto EnumValues() {
    return []<template <class...> class List, class... Members>(List<Members...>) {
        return std::array<E, sizeof...(Members)>{Members::value...};
    }(boost::describe::describe_enumerators<E>{});
}

template <DescribedEnum E>
std::string_view EnumName(E value) {
    return boost::describe::enum_to_string(value, "?");
}

/// For a message: the member's name, or the number of a value that has none.
template <DescribedEnum E>
std::string EnumNameOrNumber(E value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? std::string{name} : std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : EnumValues<E>())
        if (EnumName(value) == name)
            return value;
    return std::nullopt;
}

} // namespace fenceline
