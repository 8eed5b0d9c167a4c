#pragma once

#include "Engine/Core/Event.h"

#include <vector>

namespace fenceline {

class ILoot;
class Zombie;
enum class EvilSkinType;
enum class EvilUnitSubtype;
struct EnemySpawnerConfig;

/// One group of zombies in a wave. The groups of a wave spawn side by side.
struct EnemyWaveFrame {
    int Count = 0;
    float DelayFromStart = 0; ///< Seconds from the wave's start to the first zombie.
    float spawnDuration = 0;  ///< Seconds over which the count is spread.
    EvilUnitSubtype EnemyType{};
};

struct EnemyWave {
    std::vector<EnemyWaveFrame> Frames;
};

/// Brings on the waves, counts the kills and pays for them. Wave indexes count from 0.
class IEnemySpawner {
public:
    virtual ~IEnemySpawner() = default;

    virtual int CurrentWaveIndex() const = 0;
    virtual int KillCount() const = 0;
    virtual bool IsHasAliveUnits() const = 0;

    virtual void StartProcess(const EnemySpawnerConfig& config, std::vector<EnemyWave> waves) = 0;
    /// The zombies on the field stay.
    virtual void StopProcess() = 0;
    /// With no reward and no count.
    virtual void KillAllUnits() = 0;
    virtual void ReclaimAll() = 0;
    virtual void AllUnitsMoveForward() = 0;
    virtual void SetEnableDropLootAlways(bool isAlways) = 0;

    Event<IEnemySpawner&, int> StartWaveEvent;
    Event<IEnemySpawner&, int> EndWaveEvent;
    Event<IEnemySpawner&> AllWavesCompletedEvent;
    Event<IEnemySpawner&, ILoot&> OnDropLootFromEnemyEvent;
    Event<IEnemySpawner&, EvilUnitSubtype> KillEnemyEvent;
};

class ITutorialEnemySpawner {
public:
    virtual ~ITutorialEnemySpawner() = default;

    virtual void EnableAutoSpawnMode() = 0;
    virtual void EnableByRequestSpawnMode() = 0;
    /// At a random spawn point, and set up at once.
    virtual Zombie& GetZombie(EvilUnitSubtype type, EvilSkinType skin) = 0;
};

} // namespace fenceline
