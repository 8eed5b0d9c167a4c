#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Gameplay/Characters/EvilUnitSubtype.h"

#include <vector>

namespace fenceline {

/// A run of zombies of one kind within a wave.
struct WaveFrame {
    struct Unit {
        EvilUnitSubtype Subtype{};

        BOOST_DESCRIBE_CLASS(Unit, (), (Subtype), (), ())
    };

    float StartTimeFromBeginning = 0; ///< Seconds into the wave.
    Unit Enemy;
    int Count = 10;
    float SpawnDuration = 10; ///< Seconds over which they come.

    void Check(const JsonNode& node) const {
        AtLeast(node, "StartTimeFromBeginning", StartTimeFromBeginning, 0);
        AtLeast(node, "Count", Count, 1);
        AtLeast(node, "SpawnDuration", SpawnDuration, 1);
    }
};
BOOST_DESCRIBE_STRUCT(WaveFrame, (), (StartTimeFromBeginning, Enemy, Count, SpawnDuration))

struct Wave {
    std::vector<WaveFrame> Frames; ///< They run side by side.
};
BOOST_DESCRIBE_STRUCT(Wave, (), (Frames))

struct EnemySpawnerConfig {
    float NewWaveTimeout = 60; ///< Seconds after which a spawned wave ends even with zombies alive.
    float NextWaveTimeout = 5; ///< The pause after a wave that was cleared sooner.
    float EnemyDamageMultiplier = 1;
    bool IsSpawnUnitWithOffset = false;
    float SpawnUnitOffsetDist = 0.3f; ///< Furthest from the spawn point, on x and on z.

    void Check(const JsonNode& node) const {
        AtLeast(node, "NewWaveTimeout", NewWaveTimeout, 0.01f);
        AtLeast(node, "NextWaveTimeout", NextWaveTimeout, 0.01f);
        AtLeast(node, "EnemyDamageMultiplier", EnemyDamageMultiplier, 0.01f);
        AtLeast(node, "SpawnUnitOffsetDist", SpawnUnitOffsetDist, 0.1f);
    }
};
BOOST_DESCRIBE_STRUCT(EnemySpawnerConfig, (),
                      (NewWaveTimeout, NextWaveTimeout, EnemyDamageMultiplier, IsSpawnUnitWithOffset,
                       SpawnUnitOffsetDist))

struct BattleFieldConfig {
    float FenceStartHP = 200;
    float StartFirstWaveDelay = 60;
    float FirstWaveDelayOnRestart = 3; ///< Stands in for it after a loss.
    float NextWaveDelay = 30;
    EnemySpawnerConfig EnemySpawner;
    std::vector<int> CheckPoints; ///< Wave numbers, counted from 1.
    std::vector<Wave> Waves;

    void Check(const JsonNode& node) const {
        AtLeast(node, "FenceStartHP", FenceStartHP, 1);
        AtLeast(node, "StartFirstWaveDelay", StartFirstWaveDelay, 1);
        AtLeast(node, "FirstWaveDelayOnRestart", FirstWaveDelayOnRestart, 1);
        AtLeast(node, "NextWaveDelay", NextWaveDelay, 1);
    }
};
BOOST_DESCRIBE_STRUCT(BattleFieldConfig, (),
                      (FenceStartHP, StartFirstWaveDelay, FirstWaveDelayOnRestart, NextWaveDelay, EnemySpawner,
                       CheckPoints, Waves))

} // namespace fenceline
