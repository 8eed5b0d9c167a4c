/*
 * Keeps a table of products, keyed by product type, with the texts, icons and material costs of
 * each. Callers go through `Get` with a type and needn't know the order of the table. The checks
 * hold material amounts and the base storage at 1 or more.
 */
#pragma once

#include "Engine/UI/Sprite.h"
#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Gameplay/Items/ProductType.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {

struct ManufacturingRequiredResources {
    MineralResourceType Resource{};
    int Amount = 1;

    void Check(const JsonNode& node) const { AtLeast(node, "Amount", Amount, 1); }
};
BOOST_DESCRIBE_STRUCT(ManufacturingRequiredResources, (), (Resource, Amount))

/// What each product is called, looks like and is made of.
struct ProductZoneInfoConfig {
    static constexpr std::string_view FOLDER = "config";

    struct Stats {
        ProductType Type{};
        std::string Title;
        const Sprite* CloseIcon = nullptr;
        std::vector<ManufacturingRequiredResources> ResourcesForManufacturing;

        // A nested type is described from inside its own body, because `BOOST_DESCRIBE_STRUCT`
        // works only at namespace scope. A new field must be added to this list too, or reflection
        // won't see it.
        BOOST_DESCRIBE_CLASS(Stats, (), (Type, Title, CloseIcon, ResourcesForManufacturing), (), ())
    };

    int BaseStorageSpace = 1; ///< Places for finished products, before the level's extra ones.
    std::vector<Stats> Products;

    // The reference points into `Products`, so it must not outlive the config or a change to that
    // vector.
    const Stats& Get(ProductType type) const { return GetFirst(Products, &Stats::Type, type); }

    void Check(const JsonNode& node) const { AtLeast(node, "BaseStorageSpace", BaseStorageSpace, 1); }
};
BOOST_DESCRIBE_STRUCT(ProductZoneInfoConfig, (), (BaseStorageSpace, Products))

} // namespace fenceline
