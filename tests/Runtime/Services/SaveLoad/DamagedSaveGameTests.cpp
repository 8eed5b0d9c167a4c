#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Support/GameTest.h"
#include "Support/LogCapture.h"

namespace fenceline {
namespace {

using DamagedSaveGameTest = GameTest;

TEST_F(DamagedSaveGameTest, AbsurdNumbersComeBackWithinTheMapsLimits) {
    constexpr int HUGE_NUMBER = std::numeric_limits<int>::max();
    StartAt(0);
    GameStateData save = SaveAtLocation(0);
    LocationData& location = save.Locations[0];
    location.Currency = location.EnemyWaveIndex = location.SkillData.SkipCooldownCount = HUGE_NUMBER;
    location.StoreData = {{FindAll<ProductZone>().size(), {HUGE_NUMBER, true, {9, 9, 9}}}, HUGE_NUMBER, HUGE_NUMBER};
    location.StoreData.Zones.back().TableStatus.clear();
    location.ProductionData = {{FindAll<ResourceSourceBase>().size(), {HUGE_NUMBER, true}}, {HUGE_NUMBER, -1}};
    location.SurvivorUnitData = {HUGE_NUMBER, HUGE_NUMBER};

    const LogCapture log;
    Start(save);
    Play(30);
    EXPECT_THAT(log.messages, testing::ElementsAre(testing::HasSubstr("was kept as")));
    EXPECT_EQ(GetInLocation<IStoreInfo>().SellerCount(), GetInLocation<IStoreInfo>().MaxSellerCount());
    for (const UpgradableZoneBase* zone : FindAll<UpgradableZoneBase>())
        EXPECT_EQ(zone->CurrentLevel(), zone->MaxLevelUp());
}

} // namespace
} // namespace fenceline
