/*
 * Pairs each mineral resource type with a title and an icon, and looks the pair up by type.
 */
#pragma once

#include "Engine/UI/Sprite.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

#include <vector>

namespace fenceline {

/// What each mine is called and what its resource looks like.
struct ResourceSourceInfoConfig {
    static constexpr std::string_view FOLDER = "config";

    struct Stats {
        MineralResourceType Type{};
        std::string Title;
        // Stays null until something sets it, and no check in this struct demands it.
        const Sprite* CloseIcon = nullptr;

        BOOST_DESCRIBE_CLASS(Stats, (), (Type, Title, CloseIcon), (), ())
    };

    std::vector<Stats> Items;

    // The reference belongs to `Items`; don't keep it after the config is gone or the vector has
    // changed.
    const Stats& Get(MineralResourceType type) const { return GetFirst(Items, &Stats::Type, type); }
};
BOOST_DESCRIBE_STRUCT(ResourceSourceInfoConfig, (), (Items))

} // namespace fenceline
