#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Random.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>

namespace fenceline {

/// The first record whose `field` equals `key`, or null.
template <std::ranges::range Records, class Field, class Key>
auto* FindFirst(Records& records, Field field, const Key& key) {
    const auto found = std::ranges::find(records, key, field);
    return found == std::ranges::end(records) ? nullptr : &*found;
}

/// For a record that the configuration must have: throws when it is missing.
template <std::ranges::range Records, class Field, DescribedEnum Key>
auto& GetFirst(Records& records, Field field, Key key) {
    if (auto* record = FindFirst(records, field, key))
        return *record;
    throw std::out_of_range{"the configuration has no entry for " + std::string{EnumName(key)}};
}

template <std::ranges::range Items, class Item>
bool Contains(const Items& items, const Item& item) {
    return std::find(std::ranges::begin(items), std::ranges::end(items), item) != std::ranges::end(items);
}

namespace CollectionExtension {

/// Throws when there is nothing to pick.
template <std::ranges::forward_range Items>
std::ranges::range_value_t<Items> RandomElement(const Items& items, RandomGenerator& random = Random()) {
    const auto count = static_cast<int>(std::ranges::distance(items));
    if (count == 0)
        throw std::out_of_range{"nothing to pick from"};
    return *std::ranges::next(std::ranges::begin(items), random.Range(0, count));
}

template <DescribedEnum E>
E GetRandomEnum() {
    return RandomElement(EnumValues<E>());
}

} // namespace CollectionExtension

} // namespace fenceline
