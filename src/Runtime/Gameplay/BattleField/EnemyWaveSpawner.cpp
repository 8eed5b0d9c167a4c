/*
 * Runs a battle's waves as coroutines that StopProcess can cancel. StartProcess launches
 * RunWavesAsync, which plays one wave at a time through RunWaveAsync; the wave's groups call
 * CreateZombieAsync, and a frame later Enlist moves the zombie from _arriving to _zombies.
 * OnZombieDie takes it off again and pays for it. Empty lists, or the timer that OnUpdate runs
 * down, let the wave loop go on. Init must come before any wave or spawn, since the services and
 * the wave index are reached through pointers it sets.
 */
#include "Runtime/Gameplay/BattleField/EnemyWaveSpawner.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/BattleField/BattleFieldNavigationSettings.h"
#include "Runtime/Gameplay/BattleField/Targeting/ISurvivorWorldTargetInfo.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/Resources/LootCoin.h"
#include "Runtime/Services/Entities/IUpdateService.h"
#include "Runtime/Services/Rewards/IRewardManager.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"
#include "Runtime/Util/GameStatsCalculator.h"

namespace fenceline {
namespace {

// A starting capacity, not a limit: a larger horde just makes the vectors grow.
constexpr std::size_t USUAL_CROWD = 50;

} // namespace

EnemyWaveSpawner::EnemyWaveSpawner(Authored authored)
    : _zombieSpawnPoints(std::move(authored.zombieSpawnPoints)), _mode(authored.mode) {
    _zombies.reserve(USUAL_CROWD);
    _zombieTargets.reserve(USUAL_CROWD);
}

void EnemyWaveSpawner::Init(IObjectResolver& resolver, IMapController& map,
                            ISurvivorWorldTargetInfo& survivorWorldTargetInfo, IMainTarget& mainTarget) {
    _map = &map;
    _mainTarget = &mainTarget;
    _itemGenerator = &resolver.Resolve<IItemGenerator>();
    _rewardManager = &resolver.Resolve<IRewardManager>();
    _locationDataService = &resolver.Resolve<ILocationDataService>();
    _updateService = &resolver.Resolve<IUpdateService>();
    survivorWorldTargetInfo.OnSurvivorTurnedOnZombieEvent.Subscribe(this, &EnemyWaveSpawner::OnSpawnRandomZombie);

    // Registered last, when the pointers above are set. Until then FindTargetService finds no
    // zombie list here and answers with no target.
    auto& customDI = resolver.Resolve<CustomDI>();
    customDI.Register<IEnemyWorldTargetInfo>(*this);
    customDI.Register<ITutorialEnemySpawner>(*this);
    customDI.Register<IEnemySpawner>(*this);
}

void EnemyWaveSpawner::Clear() {
    // The order matters: with the waves stopped first, no zombie can still arrive on the field
    // that ReclaimAll empties.
    StopProcess();
    ReclaimAll();
}

int EnemyWaveSpawner::CurrentWaveIndex() const { return _locationDataService->EnemyWaveIndex(); }

void EnemyWaveSpawner::StartProcess(const EnemySpawnerConfig& config, std::vector<EnemyWave> waves) {
    // Checked before StopProcess, so a refused call leaves a running battle as it was.
    // SetupNewWave relies on there being a last wave to fall back on.
    if (waves.empty())
        throw std::invalid_argument{"a battle needs at least one wave"};
    StopProcess();
    _config = config;
    _allWaves = std::move(waves);
    StartTask(RunWavesAsync(_spawnCts.Renew()));
}

void EnemyWaveSpawner::StopProcess() {
    _zombieSpawnRunning = false;
    // Cancelled before the arrivals are reclaimed, so that no pending CreateZombieAsync goes on to
    // enlist a zombie that has been given back. Those zombies are not yet in _zombies, so
    // ReclaimAll would miss them.
    _spawnCts.Cancel();
    _spawnProcesses.clear();
    for (IZombie* zombie : std::exchange(_arriving, {}))
        zombie->Reclaim();
}

void EnemyWaveSpawner::KillAllUnits() {
    for (IZombie* zombie : DischargeAll())
        zombie->AutoKill();
}

void EnemyWaveSpawner::ReclaimAll() {
    for (IZombie* zombie : DischargeAll())
        zombie->Reclaim();
}

void EnemyWaveSpawner::AllUnitsMoveForward() {
    for (IZombie* zombie : _zombies)
        zombie->MoveForwardOutOfZone();
}

int EnemyWaveSpawner::InstanceID() const { return Object().Id(); }

void EnemyWaveSpawner::OnUpdate() {
    if (_zombieSpawnRunning)
        CountDown(_newWaveTimer);
}

Task<> EnemyWaveSpawner::RunWavesAsync(CancellationToken token) {
    // Puts the first StartWaveEvent in a later frame than the call to StartProcess.
    co_await NextFrame(token);
    _zombieSpawnRunning = true;
    _updateService->AddUpdate(*this);

    co_await RunWaveAsync(token);
    while (!IsLastWave()) {
        // Raised before the wave and not after it, so the index names the wave under way. With 3
        // waves and a saved index of 1, the loop plays waves 1 and 2; with a saved index of 5 it
        // plays the last wave once.
        _locationDataService->IncreaseWaveIndex();
        co_await RunWaveAsync(token);
    }

    // The last wave's time may have run out, but only an empty field wins.
    co_await WaitUntil([this] { return IsFieldClear(); }, token);
    _updateService->RemoveUpdate(*this);
    _zombieSpawnRunning = false;
    AllWavesCompletedEvent.Raise(*this);
}

Task<> EnemyWaveSpawner::RunWaveAsync(CancellationToken token) {
    // Holds only the start of a wave. One that is already spawning runs on, and GetZombie still
    // works.
    while (_mode == SpawnMode::BY_REQUEST)
        co_await NextFrame(token);
    // Only a wave that was cleared in time earns a breather.
    if (_newWaveTimer > 0)
        co_await Delay(_config.NextWaveTimeout, token);

    // Must follow the test above, which reads what the previous wave left on the timer. The limit
    // covers the spawning too: with 30 seconds allowed and 20 spent on spawning, 10 are left to
    // clear the field.
    _newWaveTimer = _config.NewWaveTimeout;
    StartWaveEvent.Raise(*this, CurrentWaveIndex());
    co_await SpawnWaveAsync(SetupNewWave());
    // When time runs out the survivors of this wave stay, and the next wave joins them. Zombies
    // from GetZombie or a turned survivor must be cleared as well.
    co_await WaitUntil([this] { return IsFieldClear() || _newWaveTimer <= 0; }, token);
    EndWaveEvent.Raise(*this, CurrentWaveIndex());
}

Task<> EnemyWaveSpawner::SpawnWaveAsync(const EnemyWave& wave) {
    const auto spawn = [this](EvilUnitSubtype type, EvilSkinType skin) {
        // Not awaited, so the frame that an arrival takes doesn't shift the group's timing. A
        // group may therefore end with a zombie still in _arriving, which is why IsFieldClear
        // looks there too.
        StartTask(CreateZombieAsync(type, skin, _spawnCts.Token()));
    };
    _spawnProcesses.clear();
    std::vector<Task<>> groups;
    groups.reserve(wave.Frames.size());
    for (const EnemyWaveFrame& frame : wave.Frames)
        groups.push_back(_spawnProcesses.emplace_back(frame, spawn).Run());
    return WhenAll(std::move(groups));
}

const EnemyWave& EnemyWaveSpawner::SetupNewWave() const {
    return IsLastWave() ? _allWaves.back() : _allWaves.at(static_cast<std::size_t>(CurrentWaveIndex()));
}

// A saved index may lie past the end.
bool EnemyWaveSpawner::IsLastWave() const { return CurrentWaveIndex() >= std::ssize(_allWaves) - 1; }

Task<> EnemyWaveSpawner::CreateZombieAsync(EvilUnitSubtype type, EvilSkinType skin, CancellationToken token) {
    IZombie& zombie = _itemGenerator->SpawnZombieCharacter(GetZombieSpawnPosition(), {}, type, skin);
    _arriving.push_back(&zombie);
    co_await NextFrame(token);
    // Reached only if the wait wasn't cancelled; otherwise StopProcess has already emptied the
    // list and reclaimed the zombie.
    std::erase(_arriving, &zombie);
    Enlist(zombie);
}

Zombie& EnemyWaveSpawner::GetZombie(EvilUnitSubtype type, EvilSkinType skin) {
    return GetZombie(GetZombieSpawnPosition(), type, skin);
}

Zombie& EnemyWaveSpawner::GetZombie(const Vector3& position, EvilUnitSubtype type, EvilSkinType skin) {
    // Skips _arriving, so a zombie made here is enlisted at once and StopProcess leaves it on the
    // field.
    Zombie& zombie = _itemGenerator->SpawnZombieCharacter(position, {}, type, skin);
    Enlist(zombie);
    return zombie;
}

void EnemyWaveSpawner::OnSpawnRandomZombie(Vector3 position) {
    GetZombie(position, EvilUnitSubtype::MIDDLE, CollectionExtension::GetRandomEnum<EvilSkinType>());
}

Vector3 EnemyWaveSpawner::GetZombieSpawnPosition() {
    const Vector3 point = GetRandomSpawnPoint().Position();
    if (!_config.IsSpawnUnitWithOffset)
        return point;
    const float reach = _config.SpawnUnitOffsetDist;
    // A square around the point, with the height unchanged: a reach of 2 around x 10, z 5 gives x
    // from 8 to 12 and z from 3 to 7.
    return point + Vector3{Random().Range(-reach, reach), 0, Random().Range(-reach, reach)};
}

// Never the same twice running, if there is a choice.
Transform& EnemyWaveSpawner::GetRandomSpawnPoint() {
    // Erasing the last point would leave nothing to choose from here. With two points the choice
    // simply alternates after the first pick.
    if (_zombieSpawnPoints.size() == 1)
        return *_zombieSpawnPoints.front();
    std::vector<Transform*> others = _zombieSpawnPoints;
    std::erase(others, _lastSpawnPoint);
    _lastSpawnPoint = CollectionExtension::RandomElement(others);
    return *_lastSpawnPoint;
}

void EnemyWaveSpawner::Enlist(IZombie& zombie) {
    zombie.DieEvent.Subscribe(this, &EnemyWaveSpawner::OnZombieDie);
    _zombies.push_back(&zombie);
    _zombieTargets.push_back(&zombie);
    // The wave number counts from 1 and is the one at entry, while GenerateReward uses the one at
    // death: a zombie enlisted at index 2 gets 3 here, but pays by 4 if it dies after the index
    // has moved to 3.
    zombie.PostInit(*_map, *_mainTarget, CurrentWaveIndex() + 1, _config.EnemyDamageMultiplier);
}

std::vector<IZombie*> EnemyWaveSpawner::DischargeAll() {
    // Unsubscribed before the caller kills or reclaims anyone, so OnZombieDie neither pays nor
    // edits a list. The caller walks a vector of its own, as _zombies is already empty.
    for (IZombie* zombie : _zombies)
        zombie->DieEvent.Unsubscribe(this);
    _zombieTargets.clear();
    return std::exchange(_zombies, {});
}

void EnemyWaveSpawner::OnZombieDie(IZombie& zombie) {
    // Fighters are pooled, so this object may be enlisted again; a subscription left behind could
    // count its next death twice.
    zombie.DieEvent.Unsubscribe(this);
    std::erase(_zombies, &zombie);
    std::erase(_zombieTargets, &zombie);
    ++_killCount;
    GenerateReward(zombie);
    // Raised last, so that handlers see the new kill count and a list without this zombie.
    KillEnemyEvent.Raise(*this, zombie.Subtype());
}

void EnemyWaveSpawner::GenerateReward(const IZombie& zombie) {
    const int amount = GameStatsCalculator::CalculateKillEnemyReward(
        zombie.KillReward(), zombie.KillRewardGrowthRatio(), CurrentWaveIndex() + 1);
    const Vector3 position = zombie.MyPosition() + UP;
    // The amount is paid either way; the roll only decides how. With a chance of 0.3, a roll of
    // 0.2 drops a coin and 0.5 pays directly. The flag skips the roll.
    if (!_isActiveDropLootAlways && Random().Value() > zombie.LootDropChance())
        return _rewardManager->AddCoinWithFlyAnimation(amount, position, true);

    LootCoin& coin = _itemGenerator->CreateLootCoin(position);
    // Set before the event, so that its handlers get a coin that already has its worth.
    coin.SetSum(amount);
    coin.Jump(_map->NavigationAreaSettings().HabitatArea);
    OnDropLootFromEnemyEvent.Raise(*this, coin);
}

} // namespace fenceline
