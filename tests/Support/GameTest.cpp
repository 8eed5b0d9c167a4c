/*
 * Drives a playtest session for the tests: boots it from a save, steps it frame by frame and
 * touches its screen. Configuration changes pile up in the options and take effect at the next
 * start, while the data folder outlasts each session, so a restart finds what the last one saved.
 * Whatever asks the session for something needs a Start first.
 */
#include "Support/GameTest.h"

#include "Runtime/Gameplay/Cameras/IOverviewCameraTargetMover.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/Store/Tables/CraftProductTable.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"

namespace fenceline {

GameTest::GameTest() { options.game.engine.dataFolder = dataFolder.Path(); }

void GameTest::Start() {
    constexpr float TITLE_CARD_SECONDS = 2.3f;
    session.emplace(options);
    if (!PlayUntil([this] { return session->IsBooted(); }, 10))
        throw std::runtime_error{"the game didn't boot"};
    Play(TITLE_CARD_SECONDS);
}

void GameTest::Start(const GameStateData& save) {
    // The old session goes before the save is written, so that nothing it does while closing can
    // replace the file.
    Quit();
    WriteSave(dataFolder.Path(), save);
    Start();
}

// Boots twice: the numbers of zones, mines and defenders' places are known only once the location
// is built, so the first session is there to be counted and the second plays the filled save.
void GameTest::StartBusyBase(int location, bool isEveryPlaceManned) {
    GameStateData save = SaveAtLocation(location);
    LocationData& saved = save.Locations[location];
    saved.Currency = 1'000'000;
    saved.EnemyWaveIndex = static_cast<int>(LoadMainConfig().Level.Maps[location].BattleField.Waves.size()) / 2;
    Start(save); // To count what the location holds.
    saved.StoreData.Zones.assign(
        FindAll<ProductZone>().size(),
        {.Level = 3, .IsOpened = true, .TableStatus = {static_cast<int>(CraftProductTable::State::Active)}});
    saved.ProductionData.Mines.assign(FindAll<ResourceSourceBase>().size(), {.Level = 3, .IsOpened = true});
    saved.ProductionData.Miner.Miners = 4;
    if (isEveryPlaceManned)
        saved.SurvivorUnitData.SurvivorCount = static_cast<int>(GetInLocation<IMapController>().AttackPoints().size());
    Start(save);
}

void GameTest::Configure(std::function<void(MainConfig&)> adjust) {
    // The earlier adjustment is copied before the new one takes its place, so they run in the
    // order they were added and the last to set a value wins.
    options.game.adjustConfig = [earlier = options.game.adjustConfig, adjust = std::move(adjust)](MainConfig& config) {
        if (earlier)
            earlier(config);
        adjust(config);
    };
}

void GameTest::KeepThePeace() {
    Configure([](MainConfig& config) {
        for (MapCollections& location : config.Level.Maps)
            location.BattleField.StartFirstWaveDelay = location.BattleField.FirstWaveDelayOnRestart = 1e6f;
    });
}

void GameTest::KeepTheSkillsCooling() {
    Configure([](MainConfig& config) {
        for (MapCollections& location : config.Level.Maps)
            location.Skill.RestoreCooldown = 1000;
    });
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        session->Step();
}

void GameTest::Play(float seconds) { Step(RoundToInt(seconds * static_cast<float>(options.framesPerSecond))); }

bool GameTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each step, and once more below for the last step. With zero
    // seconds it is tested once and nothing moves.
    for (const double end = session->Seconds() + seconds; session->Seconds() < end; Step())
        if (condition())
            return true;
    return condition();
}

void GameTest::Perform(const Finger::Gesture& gesture) {
    session->finger.Begin(gesture);
    while (session->finger.IsBusy())
        Step();
}

void GameTest::LookAt(const Vector3& point) {
    Get<IOverviewCameraTargetMover>().SetNextPositionImmediately({point.x, 0, point.z});
    Step(3);
}

} // namespace fenceline
