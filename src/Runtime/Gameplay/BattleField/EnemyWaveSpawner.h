#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Data/Configs/BattleFieldConfig.h"
#include "Runtime/Gameplay/BattleField/SpawnMode.h"
#include "Runtime/Gameplay/BattleField/SpawnProcess.h"
#include "Runtime/Gameplay/BattleField/Targeting/IEnemyWorldTargetInfo.h"
#include "Runtime/Services/Entities/ITickEntity.h"

#include <deque>

namespace fenceline {

class IItemGenerator;
class ILocationDataService;
class IMainTarget;
class IMapController;
class IRewardManager;
class ISurvivorWorldTargetInfo;
class IUpdateService;
class IZombie;

/// Brings on a location's zombies wave by wave, keeps the list of the living, and pays for each kill.
class EnemyWaveSpawner final : public Component,
                               public IEnemySpawner,
                               public ITutorialEnemySpawner,
                               public IEnemyWorldTargetInfo,
                               public ITickEntity {
public:
    struct Authored {
        std::vector<Transform*> zombieSpawnPoints; ///< At least one.
        SpawnMode mode = SpawnMode::AUTO;
    };
    explicit EnemyWaveSpawner(Authored authored);

    void Init(IObjectResolver& resolver, IMapController& map, ISurvivorWorldTargetInfo& survivorWorldTargetInfo,
              IMainTarget& mainTarget);
    /// Stops the waves and empties the field.
    void Clear();

    int CurrentWaveIndex() const override;
    int KillCount() const override { return _killCount; }
    bool IsHasAliveUnits() const override { return !_zombies.empty(); }
    void StartProcess(const EnemySpawnerConfig& config, std::vector<EnemyWave> waves) override;
    void StopProcess() override;
    void KillAllUnits() override;
    void ReclaimAll() override;
    void AllUnitsMoveForward() override;
    void SetEnableDropLootAlways(bool isAlways) override { _isActiveDropLootAlways = isAlways; }

    void EnableAutoSpawnMode() override { _mode = SpawnMode::AUTO; }
    void EnableByRequestSpawnMode() override { _mode = SpawnMode::BY_REQUEST; }
    Zombie& GetZombie(EvilUnitSubtype type, EvilSkinType skin) override;

    const std::vector<ITarget*>& ZombieTargets() const override { return _zombieTargets; }

    int InstanceID() const override;
    void OnUpdate() override;

private:
    Task<> RunWavesAsync(CancellationToken token);
    Task<> RunWaveAsync(CancellationToken token);
    Task<> SpawnWaveAsync(const EnemyWave& wave);
    const EnemyWave& SetupNewWave() const;
    bool IsLastWave() const;
    bool IsFieldClear() const { return _zombies.empty() && _arriving.empty(); }

    Task<> CreateZombieAsync(EvilUnitSubtype type, EvilSkinType skin, CancellationToken token);
    Zombie& GetZombie(const Vector3& position, EvilUnitSubtype type, EvilSkinType skin);
    void OnSpawnRandomZombie(Vector3 position);
    Vector3 GetZombieSpawnPosition();
    Transform& GetRandomSpawnPoint();
    void Enlist(IZombie& zombie);
    /// Empties the list, and answers those who were on it. Their deaths no longer count.
    std::vector<IZombie*> DischargeAll();

    void OnZombieDie(IZombie& zombie);
    void GenerateReward(const IZombie& zombie);

    std::vector<Transform*> _zombieSpawnPoints;
    SpawnMode _mode;

    IMapController* _map = nullptr;
    IMainTarget* _mainTarget = nullptr;
    IItemGenerator* _itemGenerator = nullptr;
    IRewardManager* _rewardManager = nullptr;
    ILocationDataService* _locationDataService = nullptr;
    IUpdateService* _updateService = nullptr;

    EnemySpawnerConfig _config;
    std::vector<EnemyWave> _allWaves;
    std::deque<SpawnProcess> _spawnProcesses;
    std::vector<IZombie*> _arriving;      ///< Made in the last frame, and not yet set up.
    std::vector<IZombie*> _zombies;       ///< The living, oldest first.
    std::vector<ITarget*> _zombieTargets; ///< The same, as targeting wants them.
    CancellationSource _spawnCts;
    Transform* _lastSpawnPoint = nullptr;
    float _newWaveTimer = 0; ///< Seconds left of the wave's time limit.
    int _killCount = 0;
    bool _zombieSpawnRunning = false;
    bool _isActiveDropLootAlways = false;
};

} // namespace fenceline
