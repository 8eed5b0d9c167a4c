/*
 * Replaces the first location's store and production with a yard built from a layout that the test
 * can edit. The constructor fills the layout from the JSON below and registers the change of map,
 * which runs only when a session starts. A test therefore edits the layout, stats or save first,
 * then starts, and reaches the built parts through the accessors.
 */
#include "Support/YardTest.h"

#include "Content/Yard/Yard.h"
#include "Engine/Assets/Assets.h"
#include "Runtime/Gameplay/Map/MapController.h"
#include "Runtime/Gameplay/ProductionSystem/ProductionManager.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPoint.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/Store/StoreController.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"

namespace fenceline {

namespace {

constexpr std::string_view ZONES = R"([
    {"Product": "Gun", "At": [-3.4, 0, -11]},
    {"Product": "Crossbow", "At": [3.4, 0, -11], "IsMirrored": true},
    {"Product": "MolotovCocktail", "At": [-3.4, 0, -15]}
])";

constexpr std::string_view MINES = R"([
    {"Resource": "Iron", "At": [-3, 0, -19.5], "IsOpen": true},
    {"Resource": "Wood", "At": [3, 0, -19.5]},
    {"Resource": "Sand", "At": [-3, 0, -23]},
    {"Resource": "Oil", "At": [3, 0, -23]}
])";

// Covers more products than the three zones above use, so a test can put another of these in the
// layout without adding stats.
constexpr std::string_view ZONE_STATS = R"({"ZoneStatsCollection": [
    {"Type": "Gun", "MaxLevelUp": 15, "OpenPrice": 20, "BaseUpgradePrice": 40, "BaseWeaponDamage": 5, "BaseCraftTime": 3},
    {"Type": "Crossbow", "MaxLevelUp": 15, "OpenPrice": 55, "BaseUpgradePrice": 50, "BaseWeaponDamage": 12, "BaseCraftTime": 3.5},
    {"Type": "Shotgun", "MaxLevelUp": 15, "OpenPrice": 90, "BaseUpgradePrice": 60, "BaseWeaponDamage": 6, "BaseCraftTime": 4},
    {"Type": "MolotovCocktail", "MaxLevelUp": 15, "OpenPrice": 250, "BaseUpgradePrice": 80, "BaseWeaponDamage": 8, "BaseCraftTime": 4},
    {"Type": "Axe", "MaxLevelUp": 15, "OpenPrice": 40, "BaseUpgradePrice": 40, "BaseWeaponDamage": 14, "BaseCraftTime": 3},
    {"Type": "Machine", "MaxLevelUp": 15, "OpenPrice": 180, "BaseUpgradePrice": 80, "BaseWeaponDamage": 5, "BaseCraftTime": 4.5},
    {"Type": "Grenade", "MaxLevelUp": 15, "OpenPrice": 300, "BaseUpgradePrice": 90, "BaseWeaponDamage": 20, "BaseCraftTime": 4},
    {"Type": "Flamer", "MaxLevelUp": 15, "OpenPrice": 220, "BaseUpgradePrice": 90, "BaseWeaponDamage": 5, "BaseCraftTime": 5},
    {"Type": "GrenadeLauncher", "MaxLevelUp": 15, "OpenPrice": 450, "BaseUpgradePrice": 120, "BaseWeaponDamage": 26, "BaseCraftTime": 5},
    {"Type": "SawThrower", "MaxLevelUp": 15, "OpenPrice": 450, "BaseUpgradePrice": 120, "BaseWeaponDamage": 16, "BaseCraftTime": 5},
    {"Type": "Minigun", "MaxLevelUp": 15, "OpenPrice": 800, "BaseUpgradePrice": 160, "BaseWeaponDamage": 6, "BaseCraftTime": 6},
    {"Type": "Ammo", "MaxLevelUp": 15, "OpenPrice": 50, "BaseUpgradePrice": 40, "BaseCraftTime": 2.5}
]})";

constexpr std::string_view MINE_STATS = R"({"MineStatsCollection": [
    {"Type": "Iron", "LevelViewThreshold": 5, "OpenPrice": 20, "BaseUpgradePrice": 40, "BaseCraftTime": 3},
    {"Type": "Wood", "LevelViewThreshold": 5, "OpenPrice": 60, "BaseUpgradePrice": 40, "BaseCraftTime": 3},
    {"Type": "Sand", "LevelViewThreshold": 5, "OpenPrice": 100, "BaseUpgradePrice": 50, "BaseCraftTime": 3},
    {"Type": "Oil", "LevelViewThreshold": 5, "OpenPrice": 150, "BaseUpgradePrice": 60, "BaseCraftTime": 4}
]})";

template <class T>
T Parse(std::string_view text) {
    return Read<T>(JsonNode::Parse(text, "yard"));
}

} // namespace

YardTest::YardTest()
    : zoneStats(Parse<ProductZoneStatsConfig>(ZONE_STATS)), mineStats(Parse<ResourceSourceStatsConfig>(MINE_STATS)) {
    // The layout holds plain pointers to these members, so edits made to them before the start
    // reach the game. They must outlive the session, which belongs to the base class and would be
    // destroyed after them; hence the Quit() in the destructor.
    layout.ZoneStats = &zoneStats;
    layout.MineStats = &mineStats;
    layout.Store = &storeConfig;
    layout.Zones = Parse<std::vector<YardLayout::Zone>>(ZONES);
    layout.Mines = Parse<std::vector<YardLayout::Mine>>(MINES);
    KeepThePeace();
    Configure([this](MainConfig& config) {
        MapCollections& location = config.Level.Maps[0];
        location.SurvivorSpawner.BaseSurvivorCount = 0;
        // Wraps the usual template, copied here before it is replaced. The layout is read through
        // this when the map is built, so changes made after the constructor still count.
        location.MapTemplate = [this, usual = location.MapTemplate](SceneObject& root) -> MapController& {
            MapController& map = usual(root);
            // Switched off rather than removed, so the usual map stays whole while FindAll, which
            // lists active objects, sees only the yard's zones and mines.
            root.GetChild("Production").SetActive(false);
            root.GetChild("Store").SetActive(false);
            BuildYard(root, layout);
            return map;
        };
    });
}

// Makes one entry for each zone and mine now in the layout, three and four by default. Call it
// after changing the layout and before StartSaved().
void YardTest::OwnEverything() {
    saved.StoreData.Zones.assign(layout.Zones.size(), {.Level = 1, .IsOpened = true, .TableStatus = {3}});
    saved.ProductionData.Mines.assign(layout.Mines.size(), {.Level = 1, .IsOpened = true});
}

StoreController& YardTest::Store() const { return Find<StoreController>(); }

ProductionManager& YardTest::Production() const { return Find<ProductionManager>(); }

// The index counts active zones in the order FindAll gives them, and one past the end throws.
ProductZone& YardTest::Zone(std::size_t index) const { return *FindAll<ProductZone>().at(index); }

ResourceSourceBase& YardTest::Mine(std::size_t index) const { return *FindAll<ResourceSourceBase>().at(index); }

std::vector<PackedBoxController*> YardTest::Boxes(std::string_view label) const {
    std::vector<PackedBoxController*> boxes = FindAll<PackedBoxController>();
    // Boxes that exist but aren't shown are left out, so the result may be empty.
    std::erase_if(boxes, [&](const PackedBoxController* box) { return !box->IsShown() || box->MyLabel() != label; });
    return boxes;
}

int YardTest::Coins() const { return Get<IStatsService>().CurrencyAmount(); }

// Only the depth is followed, so the view stays centred across the yard: a zone at (-3.4, 0, -11)
// is looked at from (0, 0, -11) and tapped at (-3.4, 0.5, -11). The screen point is worked out
// after the camera has moved, since it depends on the view.
void YardTest::Visit(const Component& place) {
    const Vector3 position = place.GetTransform().Position();
    LookAt({0, 0, position.z});
    Play(1);
    Tap(ScreenPointOf(position + UP * 0.5f));
    Play(0.2f);
}

void YardTest::EmptyCounter() const {
    // Calls for one take at each point. The cast is unchecked, so every receiving point in the
    // location's store has to be a ProductDispensingPoint.
    for (IReceiveProductPoint* point : GetInLocation<IStoreInfo>().AllReceiveProductPoints())
        static_cast<ProductDispensingPoint*>(point)->TestTakeProduct();
}

} // namespace fenceline
