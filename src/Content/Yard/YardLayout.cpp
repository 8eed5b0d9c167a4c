/*
 * Checks a yard's layout against its stats files and the shared recipes, so that each zone has
 * stats, a recipe and a mine for every resource in it. The order of the checks matters: later ones
 * dereference pointers that earlier ones have required.
 */
#include "Content/Yard/YardLayout.h"

#include "Content/Yard/YardAssets.h"
#include "Engine/Assets/JsonBinding.h"
#include "Runtime/Data/Configs/ProductZoneInfoConfig.h"

namespace fenceline {

void YardLayout::Check(const JsonNode& node) const {
    Require(ZoneStats, node, "ZoneStats", "must name a file");
    Require(MineStats, node, "MineStats", "must name a file");
    Require(Store, node, "Store", "must name a file");
    Require(Counter.Places > 0, node, "Counter", "must have a place");
    Require(!Zones.empty(), node, "Zones", "must not be empty");

    for (const Mine& mine : Mines)
        Require(FindFirst(MineStats->MineStatsCollection, &ResourceSourceStatsConfig::Stats::Type, mine.Resource), node,
                "MineStats", fmt::format("has no entry for {}", EnumName(mine.Resource)));

    for (const Zone& zone : Zones) {
        const std::string_view product = EnumName(zone.Product);
        Require(FindFirst(ZoneStats->ZoneStatsCollection, &ProductZoneStatsConfig::Stats::Type, zone.Product), node,
                "ZoneStats", fmt::format("has no entry for {}", product));
        // Recipes come from the config shared by all locations, not from this layout, so a change
        // there can make a map's zones fail here.
        const auto* info = FindFirst(ProductInfo().Products, &ProductZoneInfoConfig::Stats::Type, zone.Product);
        Require(info && !info->ResourcesForManufacturing.empty(), node, "Zones",
                fmt::format("has {}, for which there is no recipe", product));

        for (const auto& need : info->ResourcesForManufacturing) {
            Require(FindFirst(Mines, &Mine::Resource, need.Resource), node, "Mines",
                    fmt::format("lacks {}, which {} is made of", EnumName(need.Resource), product));
            // FindFirst yields the first entry with this resource, so a repeated one has another
            // address. In a recipe of A, B, A the third entry finds the first, and the comparison
            // fails.
            Require(FindFirst(info->ResourcesForManufacturing, &ManufacturingRequiredResources::Resource,
                              need.Resource) == &need,
                    node, "Zones",
                    fmt::format("has {}, whose recipe names {} twice", product, EnumName(need.Resource)));
        }
    }
}

} // namespace fenceline
