#pragma once

#include "Content/Yard/YardLayout.h"
#include "Support/GameTest.h"

namespace fenceline {

class PackedBoxController;
class ProductionManager;
class ProductZone;
class ResourceSourceBase;
class StoreController;

/// The real game with no zombies and no survivors, and a larger yard than the first location's:
/// zones for the pistol, the crossbow and the molotov, and mines of iron, wood, sand and oil.
class YardTest : public GameTest {
public:
    /// The game reads `layout` and its stats to its very end.
    ~YardTest() override { Quit(); }

protected:
    YardTest();

    /// Has every zone and mine bought and unpacked in `saved`.
    void OwnEverything();
    void StartSaved() { Start(save); }

    StoreController& Store() const;
    ProductionManager& Production() const;
    ProductZone& Zone(std::size_t index) const;
    ResourceSourceBase& Mine(std::size_t index) const;
    std::vector<PackedBoxController*> Boxes(std::string_view label) const;
    int Coins() const;

    /// Brings the place into view and taps it.
    void Visit(const Component& place);
    /// Does the survivors' part.
    void EmptyCounter() const;

    // Change these before the start.
    YardLayout layout;
    ProductZoneStatsConfig zoneStats;
    ResourceSourceStatsConfig mineStats;
    StoreConfig storeConfig{.MaxSellerCount = 4};
    GameStateData save = SaveAtLocation(0);
    LocationData& saved = save.Locations[0];
};

} // namespace fenceline
