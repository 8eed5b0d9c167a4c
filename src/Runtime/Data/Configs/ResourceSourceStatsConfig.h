/*
 * Keeps one balance entry per mineral resource type, with its prices, its mining time and the two
 * factors of its upgrade price. Entries are checked one by one and fetched by type through `Get`.
 * Like the product balance, it holds inputs only and computes nothing for a level.
 */
#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

#include <vector>

namespace fenceline {

/// The balance of the mines; `GameStatsCalculator` has the formulas.
struct ResourceSourceStatsConfig {
    static constexpr std::string_view FOLDER = "locations";

    struct Stats {
        MineralResourceType Type{};
        // Never below 1, so level 1, for which `BaseCraftTime` is given, is always within the
        // limit.
        int MaxLevelUp = 10;
        int LevelViewThreshold = 10; ///< Levels to each star.
        int OpenPrice = 20;
        int BaseUpgradePrice = 20;
        float BaseCraftTime = 5;  ///< Seconds to mine one unit at level 1.
        float BaseValueCoff = 1;  ///< Of the upgrade price.
        float GrowthRatio = 0.2f; ///< Of the upgrade price, per level.

        void Check(const JsonNode& node) const {
            AtLeast(node, "MaxLevelUp", MaxLevelUp, 1);
            // A star needs at least one level, so a threshold of 0 is refused.
            AtLeast(node, "LevelViewThreshold", LevelViewThreshold, 1);
            AtLeast(node, "OpenPrice", OpenPrice, 1);
            AtLeast(node, "BaseUpgradePrice", BaseUpgradePrice, 1);
            // The time can't go below one second, whereas the two price factors need only be above
            // zero, with 0.001 as their smallest value.
            AtLeast(node, "BaseCraftTime", BaseCraftTime, 1);
            AtLeast(node, "BaseValueCoff", BaseValueCoff, 0.001f);
            AtLeast(node, "GrowthRatio", GrowthRatio, 0.001f);
        }

        BOOST_DESCRIBE_CLASS(Stats, (),
                             (Type, MaxLevelUp, LevelViewThreshold, OpenPrice, BaseUpgradePrice, BaseCraftTime,
                              BaseValueCoff, GrowthRatio),
                             (), ())
    };

    std::vector<Stats> MineStatsCollection;

    // Gives out a reference into `MineStatsCollection`, valid only as long as the vector is
    // neither changed nor destroyed.
    const Stats& Get(MineralResourceType type) const { return GetFirst(MineStatsCollection, &Stats::Type, type); }
};
BOOST_DESCRIBE_STRUCT(ResourceSourceStatsConfig, (), (MineStatsCollection))

} // namespace fenceline
