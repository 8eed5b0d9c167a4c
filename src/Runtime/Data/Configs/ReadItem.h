#pragma once

#include "Engine/Assets/Assets.h"

namespace fenceline {

/// Reads an object whose only key names one of `Kinds` and holds its fields. A kind that adds no fields to `Base`
/// needs no description of its own.
template <class Base, std::derived_from<Base>... Kinds>
std::shared_ptr<const Base> ReadItem(const JsonNode& node) {
    const auto members = node.Members();
    if (members.size() != 1)
        node.Fail("expected the item's class as the only key");
    const auto& [className, fields] = members.front();

    std::shared_ptr<const Base> result;
    const auto readIfNamed = [&]<class Kind>(std::type_identity<Kind>) {
        if (className != TypeOf<Kind>()->name)
            return;
        const auto item = std::make_shared<Kind>();
        ReadFields<std::conditional_t<DescribedStruct<Kind>, Kind, Base>>(fields, *item);
        result = item;
    };
    (readIfNamed(std::type_identity<Kinds>{}), ...);
    if (!result)
        fields.Fail("unknown item class");
    return result;
}

} // namespace fenceline
