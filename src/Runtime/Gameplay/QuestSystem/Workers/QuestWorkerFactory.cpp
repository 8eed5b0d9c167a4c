/*
 * Picks the worker that will track a quest item. GetWorker switches on the item's Type(), and Make
 * then checks that the item really has the class this worker expects before building it from the
 * item, its state and the resolver.
 */
#include "Runtime/Gameplay/QuestSystem/Workers/QuestWorkerFactory.h"

#include "Runtime/Gameplay/QuestSystem/Workers/QuestWorkers.h"

namespace fenceline {
namespace {

template <class Kind>
std::unique_ptr<QuestWorkerBase> Make(const QuestItemBase& item, QuestState& state, IObjectResolver& resolver) {
    // Type() alone doesn't prove the class. A KILL_ENEMY item that isn't a KillEnemyQuest fails
    // the cast and gets no worker.
    const auto* quest = dynamic_cast<const typename Kind::Quest*>(&item);
    return quest ? std::make_unique<Kind>(*quest, state, resolver) : nullptr;
}

} // namespace

std::unique_ptr<QuestWorkerBase> QuestWorkerFactory::GetWorker(const QuestItemBase& item, QuestState& state) const {
    switch (item.Type()) {
    case LevelQuestType::KILL_ENEMY: return Make<KillEnemyWorker>(item, state, _resolver);
    case LevelQuestType::FACTORY_LEVEL_UP: return Make<FactoryLevelUpWorker>(item, state, _resolver);
    case LevelQuestType::USE_SPEED_UP_BOOSTER: return Make<UseSpeedUpBoosterWorker>(item, state, _resolver);
    case LevelQuestType::CRAFT_PRODUCT: return Make<CraftProductWorker>(item, state, _resolver);
    case LevelQuestType::MINE_LEVEL_UP: return Make<MineLevelUpWorker>(item, state, _resolver);
    case LevelQuestType::OPEN_FACTORY: return Make<OpenFactoryWorker>(item, state, _resolver);
    }
    return nullptr;
}

} // namespace fenceline
