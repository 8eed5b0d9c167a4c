/*
 * Keeps a location manned with survivors, who arrive by a timed loop, by direct request or out of
 * a pressed box. Each route ends in SetupUnit, which enters the unit in two parallel lists, and
 * the leave handler takes it out of both. The loop compares the list's length with a target count
 * that loaded data sets and opened boxes raise. Init must run first, as it stores the
 * collaborators that the other methods dereference.
 */
#include "Runtime/Gameplay/BattleField/WarriorsSpawner.h"

#include "Engine/Core/Waits.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Data/Configs/SurvivorSpawnerConfig.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Characters/View/SurvivorSkinType.h"
#include "Runtime/Gameplay/Fortifications/IFortification.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemService.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemBase.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {
namespace {

constexpr std::array GATHERING_COLUMNS{-4.0f, 4.0f};
constexpr std::array GATHERING_ROWS{-2.5f, -3.3f, -4.1f, -4.9f};

/// From the fence. Boxes stand a unit apart, to the right of the first.
constexpr float BOX_ROW_DEPTH = -3;

} // namespace

void WarriorsSpawner::Init(const SurvivorSpawnerConfig& config, IObjectResolver& resolver, IStoreInfo& store,
                           IMainTarget& mainTarget, IFortification& myFortification) {
    _config = &config;
    _store = &store;
    _mainTarget = &mainTarget;
    _myFortification = &myFortification;
    _itemGenerator = &resolver.Resolve<IItemGenerator>();
    CalculateSpawnPoints();
    GenerateSurvivorGatheringPoint();

    auto& customDI = resolver.Resolve<CustomDI>();
    customDI.Register<ISurvivorWorldTargetInfo>(*this);
    customDI.Register<IWarriorsSpawner>(*this);
    _isActiveSynchronization = true;
    // SetData reads the config and places boxes through the generator and the fortification, so
    // the worker is registered only after those are stored.
    resolver.Resolve<ILocationDataService>().RegisterSurvivorUnitDataWorker(*this);

    _upgradeService = &resolver.Resolve<IUpgradeItemService>();
    _upgradeService->UpgradeProcessSuccessEvent.Subscribe(this, &WarriorsSpawner::OnItemUpgrade);
    StartTask(KeepFieldMannedAsync(_spawnCts.Renew()));
}

void WarriorsSpawner::Clear() {
    // Stops the loop first, and with it handles a unit still arriving, which is in neither list
    // and which ReclaimAll would therefore miss.
    StopProcess();
    ReclaimAll();
    _upgradeService->UpgradeProcessSuccessEvent.Unsubscribe(this);
    _isActiveSynchronization = false;
}

void WarriorsSpawner::ReclaimAll() {
    _survivorTargets.clear();
    // The loop walks a detached list, so the member is already empty while units are reclaimed and
    // no change to it can upset the iteration.
    for (ISurvivor* survivor : std::exchange(_survivors, {})) {
        UnsubscribeFromUnit(*survivor);
        survivor->Reclaim();
    }
}

void WarriorsSpawner::StopProcess() {
    _spawnCts.Cancel();
    if (_arriving)
        std::exchange(_arriving, nullptr)->Reclaim();
}

// Checks neither the mode, the store nor the target count, so it can take the field above that
// count; the loop then adds nobody until enough have left.
Survivor& WarriorsSpawner::SpawnSurvivor() {
    Survivor& survivor = CreateSurvivor(CollectionExtension::RandomElement(_spawnPoints));
    SetupUnit(survivor);
    return survivor;
}

void WarriorsSpawner::SendAllSurvivorsToAttack() {
    for (ISurvivor* survivor : _survivors)
        survivor->SendToAttackEvilSource();
}

void WarriorsSpawner::SetData(const SurvivorUnitData& data) {
    // A count of zero or less falls back to the config: a loaded 0 with a base of 3 gives 3.
    _survivorsCount = data.SurvivorCount > 0 ? data.SurvivorCount : _config->BaseSurvivorCount;
    SpawnSurvivorsInBox(data.SurvivorInBox);
}

void WarriorsSpawner::CalculateSpawnPoints() {
    const Vector2 screen = Screen::Get().Size();
    const auto entry = [&](float side) {
        // On a screen 1000 wide with an offset of 1.2, the entries lie at 500 - 1200 = -700 and
        // 500 + 1200 = 1700, both out of view.
        const float offset = side * _authored.screenSpawnPointPercentOffset * screen.x;
        Vector3 point = _authored.characterSpawnPoint->Position();
        point.x = Camera::Main().ScreenToWorld({screen.x / 2 + offset, screen.y / 2, 0}).x;
        return point;
    };
    _spawnPoints = {entry(-1), entry(1)};
}

void WarriorsSpawner::GenerateSurvivorGatheringPoint() {
    for (const float x : GATHERING_COLUMNS)
        for (const float z : GATHERING_ROWS)
            _survivorGatheringPoint.emplace_back(Vector3{x, _myFortification->MyPosition().y, z});
}

Task<> WarriorsSpawner::KeepFieldMannedAsync(CancellationToken token) {
    co_await NextFrame(token);
    while (true) {
        co_await Delay(_config->SpawnUnitDelay, token);
        // Tested after each delay, and at most one unit is added per pass: with 3 of 5 on the
        // field, filling up takes two passes.
        if (IsCanAutoSpawn() && _store->IsHasAnyProducts() && std::ssize(_survivors) < _survivorsCount)
            co_await SpawnSurvivorAsync(token);
    }
}

Task<> WarriorsSpawner::SpawnSurvivorAsync(CancellationToken token) {
    // Remembered across the frame's wait, so that StopProcess can reclaim a unit that no list
    // holds yet.
    _arriving = &CreateSurvivor(CollectionExtension::RandomElement(_spawnPoints));
    co_await NextFrame(token);
    // The pointer is cleared before setup, so a later StopProcess does not reclaim a unit that is
    // already on the field.
    SetupUnit(*std::exchange(_arriving, nullptr));
}

Survivor& WarriorsSpawner::CreateSurvivor(const Vector3& position) {
    return _itemGenerator->SpawnSurvivorCharacter(position, CollectionExtension::GetRandomEnum<SurvivorSkinType>());
}

void WarriorsSpawner::SetupUnit(ISurvivor& survivor) {
    survivor.OnLeftBattleFieldEvent.Subscribe(this, &WarriorsSpawner::OnSurvivorLeftBattleField);
    survivor.TurnedOnZombieEvent.Subscribe(this, &WarriorsSpawner::OnSurvivorTurnedOnZombie);
    survivor.PostInit(*_store, *_authored.characterLeftPoint, *_mainTarget, *_myFortification, _survivorGatheringPoint);
    // Both lists hold the same unit under different interfaces and must change together, or
    // targeting would disagree with the head count.
    _survivors.push_back(&survivor);
    _survivorTargets.push_back(&survivor);
}

void WarriorsSpawner::UnsubscribeFromUnit(ISurvivor& survivor) {
    survivor.OnLeftBattleFieldEvent.Unsubscribe(this);
    survivor.TurnedOnZombieEvent.Unsubscribe(this);
}

// The target count stays as it was, so in automatic mode the loop can later replace whoever left.
void WarriorsSpawner::OnSurvivorLeftBattleField(ISurvivor& survivor, bool) {
    UnsubscribeFromUnit(survivor);
    std::erase(_survivors, &survivor);
    std::erase(_survivorTargets, &survivor);
}

void WarriorsSpawner::OnSurvivorTurnedOnZombie(ISurvivor& survivor) {
    // Removed before the event is raised, so its listeners find the unit gone from the targets.
    OnSurvivorLeftBattleField(survivor, true);
    OnSurvivorTurnedOnZombieEvent.Raise(survivor.MyPosition());
}

void WarriorsSpawner::OnItemUpgrade(IUpgradeItemService&, const UpgradeItemBase& item) {
    if (dynamic_cast<const BuySurvivorUpgrade*>(&item))
        SpawnSurvivorsInBox(RoundToInt(item.Value));
}

void WarriorsSpawner::SpawnSurvivorsInBox(int count) {
    for (int i = 0; i < count; ++i) {
        // The number of waiting boxes picks the place: starting from none, three boxes get x
        // offsets of 0, 1 and 2.
        const Vector3 place{static_cast<float>(_survivorsInBox), 0, BOX_ROW_DEPTH};
        PackedBoxController& box = _itemGenerator->SpawnPackedBox(_myFortification->MyPosition() + place);
        box.PressEvent.Subscribe(this, &WarriorsSpawner::OnBoxOpened);
        box.Show(PackedBoxController::SURVIVOR_LABEL);
        ++_survivorsInBox;
    }
}

void WarriorsSpawner::OnBoxOpened(PackedBoxController& box) {
    SetupUnit(CreateSurvivor(box.GetTransform().Position()));
    box.Reclaim();
    // The target rises along with the field, from 5 of 5 to 6 of 6, so the bought survivor does
    // not use up a place that the loop would fill.
    ++_survivorsCount;
    --_survivorsInBox;
}

} // namespace fenceline
