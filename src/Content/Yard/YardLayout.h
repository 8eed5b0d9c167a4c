#pragma once

#include "Engine/Rendering/Skin.h"
#include "Runtime/Data/Configs/ProductZoneStatsConfig.h"
#include "Runtime/Data/Configs/ResourceSourceStatsConfig.h"
#include "Runtime/Data/Configs/StoreConfig.h"

namespace fenceline {

/// The "Yard" section of a location's map.json. Places are world positions.
struct YardLayout {
    struct Mine {
        MineralResourceType Resource{};
        Vector3 At;
        bool IsOpen = false; ///< The player's from the start.
        BOOST_DESCRIBE_CLASS(Mine, (), (Resource, At, IsOpen), (), ())
    };

    /// A plot of 4.3 by 2.7, with the machine on the left and the table on the right.
    struct Zone {
        ProductType Product{};
        Vector3 At;
        bool IsMirrored = false;
        BOOST_DESCRIBE_CLASS(Zone, (), (Product, At, IsMirrored), (), ())
    };

    /// Runs along x, with the survivors on its +z side.
    struct ShopCounter {
        Vector3 At{0, 0, -7};
        int Places = 3; ///< Each is 1.5 wide and holds one product.
        BOOST_DESCRIBE_CLASS(ShopCounter, (), (At, Places), (), ())
    };

    // Files under assets/locations.
    const ProductZoneStatsConfig* ZoneStats = nullptr;
    const ResourceSourceStatsConfig* MineStats = nullptr;
    const StoreConfig* Store = nullptr;

    ShopCounter Counter;
    Vector3 StoreCenter{0, 0, -10};         ///< Idle sellers step back towards it.
    Vector3 SellerSpawnPoint{0, 0, -10.5f}; ///< Hired sellers' boxes stand here.
    bool IsFirstSellerInBox = false;
    const Skin* PlotSkin = nullptr; ///< Suits the staked-out plots to the ground.

    /// The order of both is that of the saved records. The first zone is the player's from the start.
    std::vector<Zone> Zones;
    /// Miners and their boxes appear 4 units towards +z from the mines' middle, in a row along +x: keep that clear.
    std::vector<Mine> Mines;

    void Check(const JsonNode& node) const;
};
BOOST_DESCRIBE_STRUCT(YardLayout, (),
                      (ZoneStats, MineStats, Store, Counter, StoreCenter, SellerSpawnPoint, IsFirstSellerInBox,
                       PlotSkin, Zones, Mines))

} // namespace fenceline
