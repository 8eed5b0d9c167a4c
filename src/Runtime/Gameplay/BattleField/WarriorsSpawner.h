#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/BattleField/IWarriorsSpawner.h"
#include "Runtime/Gameplay/BattleField/SpawnMode.h"
#include "Runtime/Gameplay/BattleField/Targeting/ISurvivorWorldTargetInfo.h"
#include "Runtime/Gameplay/BattleField/WarriorGatheringPoint.h"
#include "Runtime/Services/SaveLoad/DataServices/DataWorkers.h"

#include <array>

namespace fenceline {

class IFortification;
class IItemGenerator;
class IMainTarget;
class IStoreInfo;
class ISurvivor;
class IUpgradeItemService;
class PackedBoxController;
struct SurvivorSpawnerConfig;
struct UpgradeItemBase;

/// Walks survivors in from beyond the screen's sides, one at a time, until the location has all that it has earned.
/// A bought survivor comes in a box instead, and counts once that is opened.
class WarriorsSpawner final : public Component,
                              public IWarriorsSpawner,
                              public ISurvivorWorldTargetInfo,
                              public ISurvivorUnitDataWorker {
public:
    struct Authored {
        Transform* characterSpawnPoint = nullptr;   ///< Gives the entries their height and depth.
        Transform* characterLeftPoint = nullptr;    ///< Where a survivor goes to leave.
        float screenSpawnPointPercentOffset = 1.2f; ///< Screen widths from the screen's centre to each entry.
        SpawnMode mode = SpawnMode::AUTO;
    };
    explicit WarriorsSpawner(Authored authored) : _authored(authored), _mode(authored.mode) {}

    void Init(const SurvivorSpawnerConfig& config, IObjectResolver& resolver, IStoreInfo& store,
              IMainTarget& mainTarget, IFortification& myFortification);
    void Clear();

    int MaxSurvivorCount() const { return _survivorsCount; }
    bool IsCanAutoSpawn() const { return _mode == SpawnMode::AUTO; }

    void EnableAutoSpawnMode() override { _mode = SpawnMode::AUTO; }
    void EnableByRequestSpawnMode() override { _mode = SpawnMode::BY_REQUEST; }
    void ReclaimAll() override;
    void StopProcess() override;
    Survivor& SpawnSurvivor() override;
    void SendAllSurvivorsToAttack() override;

    const std::vector<ITarget*>& SurvivorTargets() const override { return _survivorTargets; }

    bool IsActiveSynchronization() const override { return _isActiveSynchronization; }
    SurvivorUnitData GetData() const override { return {_survivorsCount, _survivorsInBox}; }
    void SetData(const SurvivorUnitData& data) override;

private:
    void OnDestroy() override { _isActiveSynchronization = false; }

    void CalculateSpawnPoints();
    void GenerateSurvivorGatheringPoint();

    Task<> KeepFieldMannedAsync(CancellationToken token);
    Task<> SpawnSurvivorAsync(CancellationToken token);
    Survivor& CreateSurvivor(const Vector3& position);
    void SetupUnit(ISurvivor& survivor);
    void UnsubscribeFromUnit(ISurvivor& survivor);
    void OnSurvivorLeftBattleField(ISurvivor& survivor, bool isDead);
    void OnSurvivorTurnedOnZombie(ISurvivor& survivor);

    void OnItemUpgrade(IUpgradeItemService& service, const UpgradeItemBase& item);
    void SpawnSurvivorsInBox(int count);
    void OnBoxOpened(PackedBoxController& box);

    Authored _authored;
    SpawnMode _mode;

    const SurvivorSpawnerConfig* _config = nullptr;
    IStoreInfo* _store = nullptr;
    IMainTarget* _mainTarget = nullptr;
    IFortification* _myFortification = nullptr;
    IItemGenerator* _itemGenerator = nullptr;
    IUpgradeItemService* _upgradeService = nullptr;

    std::array<Vector3, 2> _spawnPoints; ///< Left and right.
    std::vector<WarriorGatheringPoint> _survivorGatheringPoint;
    ISurvivor* _arriving = nullptr;         ///< Made in the last frame, and not yet set up.
    std::vector<ISurvivor*> _survivors;     ///< On the field, oldest first.
    std::vector<ITarget*> _survivorTargets; ///< The same, as targeting wants them.
    CancellationSource _spawnCts;
    int _survivorsCount = 0; ///< How many to keep on the field.
    int _survivorsInBox = 0;
    bool _isActiveSynchronization = false;
};

} // namespace fenceline
