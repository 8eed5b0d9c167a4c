#pragma once

#include <string_view>
#include <type_traits>

namespace fenceline {

struct TypeInfo {
    std::string_view name;
};

/// A key for a type that, unlike `typeid`, needs only a forward declaration.
using TypeId = const TypeInfo*;

namespace detail {

template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name.remove_suffix(1);
    constexpr std::string_view OWN_NAMESPACE = "fenceline::";
    return name.starts_with(OWN_NAMESPACE) ? name.substr(OWN_NAMESPACE.size()) : name;
}

template <class T>
inline constexpr TypeInfo TYPE_INFO{TypeName<T>()};

} // namespace detail

template <class T>
constexpr TypeId TypeOf() {
    return &detail::TYPE_INFO<std::remove_cvref_t<T>>;
}

} // namespace fenceline
