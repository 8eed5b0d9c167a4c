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

constexpr std::string_view LAYOUT = R"({
    "ZoneStats": "yard/zones", "MineStats": "yard/mines", "Store": "yard/store",
    "Zones": [
        {"Product": "Gun", "At": [-3.4, 0, -11]},
        {"Product": "Crossbow", "At": [3.4, 0, -11], "IsMirrored": true},
        {"Product": "MolotovCocktail", "At": [-3.4, 0, -15]}
    ],
    "Mines": [
        {"Resource": "Iron", "At": [-3, 0, -19.5], "IsOpen": true},
        {"Resource": "Wood", "At": [3, 0, -19.5]},
        {"Resource": "Sand", "At": [-3, 0, -23]},
        {"Resource": "Oil", "At": [3, 0, -23]}
    ]
})";

} // namespace

YardTest::YardTest() : layout(Read<YardLayout>(JsonNode::Parse(LAYOUT, "yard"))), zoneStats(*layout.ZoneStats) {
    layout.ZoneStats = &zoneStats;
    KeepThePeace();
    Configure([this](MainConfig& config) {
        MapCollections& location = config.Level.Maps[0];
        location.SurvivorSpawner.BaseSurvivorCount = 0;
        location.MapTemplate = [this, usual = location.MapTemplate](SceneObject& root) -> MapController& {
            MapController& map = usual(root);
            root.GetChild("Production").SetActive(false);
            root.GetChild("Store").SetActive(false);
            BuildYard(root, layout);
            return map;
        };
    });
}

void YardTest::OwnEverything() {
    saved.StoreData.Zones.assign(layout.Zones.size(), {.Level = 1, .IsOpened = true, .TableStatus = {3}});
    saved.ProductionData.Mines.assign(layout.Mines.size(), {.Level = 1, .IsOpened = true});
}

StoreController& YardTest::Store() const { return Find<StoreController>(); }

ProductionManager& YardTest::Production() const { return Find<ProductionManager>(); }

ProductZone& YardTest::Zone(std::size_t index) const { return *FindAll<ProductZone>().at(index); }

ResourceSourceBase& YardTest::Mine(std::size_t index) const { return *FindAll<ResourceSourceBase>().at(index); }

std::vector<PackedBoxController*> YardTest::Boxes(std::string_view label) const {
    std::vector<PackedBoxController*> boxes = FindAll<PackedBoxController>();
    std::erase_if(boxes, [&](const PackedBoxController* box) { return !box->IsShown() || box->MyLabel() != label; });
    return boxes;
}

int YardTest::Coins() const { return Get<IStatsService>().CurrencyAmount(); }

void YardTest::Visit(const Component& place) {
    const Vector3 position = place.GetTransform().Position();
    LookAt({0, 0, position.z});
    Play(1);
    Tap(ScreenPointOf(position + UP * 0.5f));
    Play(0.2f);
}

void YardTest::EmptyCounter() const {
    for (IReceiveProductPoint* point : GetInLocation<IStoreInfo>().AllReceiveProductPoints())
        static_cast<ProductDispensingPoint*>(point)->TestTakeProduct();
}

} // namespace fenceline
