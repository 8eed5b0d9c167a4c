#include "playtest/Horde.h"

#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/BattleField/Targeting/IEnemyWorldTargetInfo.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Runtime/Gameplay/Fortifications/FenceController.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"
#include "playtest/Session.h"

namespace fenceline {
namespace {

constexpr float FENCE_HP = 1e6f;
/// So that they file out of the door instead of appearing in one heap.
constexpr int MOST_PER_FRAME = 2;

} // namespace

void KeepHorde(Session& session, int count) {
    if (!session.IsPlaying())
        return;

    auto& fence = dynamic_cast<FenceController&>(session.GetInLocation<IFence>());
    if (fence.Health().Value() < FENCE_HP / 2) {
        fence.SetData({}); // Or it would start from its saved damage.
        fence.SetBaseMaxHP(FENCE_HP);
    }

    auto& spawner = session.GetInLocation<ITutorialEnemySpawner>();
    spawner.EnableByRequestSpawnMode();
    const std::vector<ITarget*>& zombies = session.GetInLocation<IEnemyWorldTargetInfo>().ZombieTargets();
    for (int i = 0; i < MOST_PER_FRAME && std::ssize(zombies) < count; ++i) {
        const EvilUnitSubtype kind = CollectionExtension::GetRandomEnum<EvilUnitSubtype>();
        spawner.GetZombie(kind, CollectionExtension::GetRandomEnum<EvilSkinType>());
    }
}

} // namespace fenceline
