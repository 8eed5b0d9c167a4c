#include "Runtime/Services/Tutorials/Steps/TakeFirstDropGoldStep.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"

namespace fenceline {
namespace {

constexpr float LANDING_SECONDS = 0.5f;

} // namespace

void TakeFirstDropGoldStep::OnStart() {
    auto& spawner = GetInLocation<IEnemySpawner>();
    spawner.OnDropLootFromEnemyEvent.Subscribe(this, [this](IEnemySpawner&, ILoot& loot) { _droppedLoot = &loot; });
    spawner.SetEnableDropLootAlways(true);
}

Task<> TakeFirstDropGoldStep::Execute(CancellationToken token) {
    co_await WaitUntil([this] { return _droppedLoot.has_value(); }, token);
    Stage().Hold();
    co_await Delay(LANDING_SECONDS, token);

    // Chosen before the flight: a coin that drops later may lie off the screen that the flight ends on.
    const Handle<ILoot> coin = *_droppedLoot;
    co_await LeadToAsync([loot = coin.Get()] { return loot->MyPosition(); }, LANDING_SECONDS, [coin] { return !coin; },
                         token);
}

void TakeFirstDropGoldStep::OnStop() {
    auto& spawner = GetInLocation<IEnemySpawner>();
    spawner.OnDropLootFromEnemyEvent.Unsubscribe(this);
    spawner.SetEnableDropLootAlways(false);
}

} // namespace fenceline
