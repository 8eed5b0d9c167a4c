#pragma once

#include "Engine/Core/Task.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"

#include <functional>

namespace fenceline {

/// Spreads one group of a wave over its time. Destroying it stops it.
class SpawnProcess {
public:
    using SpawnAction = std::function<void(EvilUnitSubtype, EvilSkinType)>;

    SpawnProcess(const EnemyWaveFrame& frameData, SpawnAction spawnAction)
        : _frameData(frameData), _spawnAction(std::move(spawnAction)) {}

    /// Ends one interval after the last zombie.
    Task<> Run();
    void Dispose() { _processCts.Cancel(); }

private:
    EnemyWaveFrame _frameData;
    SpawnAction _spawnAction;
    CancellationSource _processCts;
};

} // namespace fenceline
