/*
 * Waits out one group's delay, then calls the spawn action once per zombie, each time with a
 * random skin.
 */
#include "Runtime/Gameplay/BattleField/SpawnProcess.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Characters/View/EvilSkinType.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {

Task<> SpawnProcess::Run() {
    const CancellationToken token = _processCts.Renew();
    co_await Delay(_frameData.DelayFromStart, token);
    for (int i = 0; i < _frameData.Count; ++i) {
        _spawnAction(_frameData.EnemyType, CollectionExtension::GetRandomEnum<EvilSkinType>());
        // Four zombies over 10 seconds come at 0, 2.5, 5 and 7.5. A count of 0 never reaches the
        // division.
        co_await Delay(_frameData.spawnDuration / static_cast<float>(_frameData.Count), token);
    }
}

} // namespace fenceline
