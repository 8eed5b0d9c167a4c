/*
 * Keeps one balance entry per product type: prices, damage, craft time, storage, and the factors
 * by which they grow with the level. `Get` picks the entry for a type, and each entry checks its
 * own numbers. The struct only stores and limits the inputs; the results for a given level are
 * worked out elsewhere.
 */
#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Gameplay/Items/ProductType.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {

/// The balance of the product zones; `GameStatsCalculator` has the formulas.
struct ProductZoneStatsConfig {
    static constexpr std::string_view FOLDER = "locations";

    struct Stats {
        ProductType Type{};
        int MaxLevelUp = 10;
        int OpenPrice = 20;
        int BaseUpgradePrice = 20;
        float BaseWeaponDamage = 1;
        float BaseCraftTime = 5;
        int UpgradeTimeLevelThreshold = 5; ///< Levels to each star and each cut of the craft time.
        // With the defaults, two cuts take 1 second off, so a craft time of 5 seconds becomes 4.
        float UpgradeTimeStepValue = 0.5f; ///< Seconds of one cut.
        int BaseFinalProductStorageSpace = 1;
        int MachineAdditionalResourceSpace = 0;
        // With {3, 7}, level 3 adds one place and level 7 a second. An empty list adds none.
        std::vector<int> AddictionStorageSpaceLevelThresholds; ///< Each of these levels adds a place for a product.
        float DamageBaseValueCoff = 1;
        float DamageGrowthRatio = 0.2f;
        float UpgradePriceBaseValueCoff = 1;
        float UpgradePriceGrowthRatio = 0.2f;

        // Each limit looks at one field alone; no two fields are compared with each other.
        // `AddictionStorageSpaceLevelThresholds` has no limit here.
        void Check(const JsonNode& node) const {
            AtLeast(node, "MaxLevelUp", MaxLevelUp, 1);
            AtLeast(node, "OpenPrice", OpenPrice, 1);
            AtLeast(node, "BaseUpgradePrice", BaseUpgradePrice, 1);
            // For the fractional factors, 0.001 stands for "more than zero": both 0 and negative
            // values are refused, while very small ones pass.
            AtLeast(node, "BaseWeaponDamage", BaseWeaponDamage, 0.001f);
            AtLeast(node, "BaseCraftTime", BaseCraftTime, 1);
            // This is a number of levels per step, so it must be at least 1 for the steps to mean
            // anything.
            AtLeast(node, "UpgradeTimeLevelThreshold", UpgradeTimeLevelThreshold, 1);
            AtLeast(node, "UpgradeTimeStepValue", UpgradeTimeStepValue, 0.001f);
            AtLeast(node, "BaseFinalProductStorageSpace", BaseFinalProductStorageSpace, 1);
            // Zero is allowed here, unlike in the other limits, and simply means no additional
            // space.
            AtLeast(node, "MachineAdditionalResourceSpace", MachineAdditionalResourceSpace, 0);
            AtLeast(node, "DamageBaseValueCoff", DamageBaseValueCoff, 0.001f);
            AtLeast(node, "DamageGrowthRatio", DamageGrowthRatio, 0.001f);
            AtLeast(node, "UpgradePriceBaseValueCoff", UpgradePriceBaseValueCoff, 0.001f);
            AtLeast(node, "UpgradePriceGrowthRatio", UpgradePriceGrowthRatio, 0.001f);
        }

        BOOST_DESCRIBE_CLASS(Stats, (),
                             (Type, MaxLevelUp, OpenPrice, BaseUpgradePrice, BaseWeaponDamage, BaseCraftTime,
                              UpgradeTimeLevelThreshold, UpgradeTimeStepValue, BaseFinalProductStorageSpace,
                              MachineAdditionalResourceSpace, AddictionStorageSpaceLevelThresholds, DamageBaseValueCoff,
                              DamageGrowthRatio, UpgradePriceBaseValueCoff, UpgradePriceGrowthRatio),
                             (), ())
    };

    std::vector<Stats> ZoneStatsCollection;

    // Returns a reference into `ZoneStatsCollection`, which has to stay alive and unchanged while
    // the reference is used.
    const Stats& Get(ProductType type) const { return GetFirst(ZoneStatsCollection, &Stats::Type, type); }
};
BOOST_DESCRIBE_STRUCT(ProductZoneStatsConfig, (), (ZoneStatsCollection))

} // namespace fenceline
