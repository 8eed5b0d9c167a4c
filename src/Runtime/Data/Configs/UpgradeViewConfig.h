/*
 * Pairs each upgrade menu type with a title and an icon, and each upgradable character type with
 * an icon. The describe macros list the fields for code that walks them by name, so a new field
 * must be added there too.
 */
#pragma once

#include "Engine/UI/Sprite.h"
#include "Runtime/Gameplay/Characters/Upgrade/UpgradeCharacterType.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeMenuViewType.h"

#include <boost/describe/class.hpp>

namespace fenceline {

struct UpgradeView {
    UpgradeMenuViewType Type{};
    std::string Title;
    // A plain pointer: nothing here owns or frees the sprite.
    const Sprite* Icon = nullptr;
};
BOOST_DESCRIBE_STRUCT(UpgradeView, (), (Type, Title, Icon))

struct CharacterUpgradeSubmenuView {
    UpgradeCharacterType Type{};
    const Sprite* Icon = nullptr;
};
BOOST_DESCRIBE_STRUCT(CharacterUpgradeSubmenuView, (), (Type, Icon))

/// The tabs and rows of the tabbed upgrade panel.
struct UpgradeViewConfig {
    static constexpr std::string_view FOLDER = "config";

    std::vector<UpgradeView> Items;
    std::vector<CharacterUpgradeSubmenuView> CharactersItems;
};
BOOST_DESCRIBE_STRUCT(UpgradeViewConfig, (), (Items, CharactersItems))

} // namespace fenceline
