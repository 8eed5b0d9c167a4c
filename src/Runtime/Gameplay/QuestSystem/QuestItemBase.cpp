/*
 * Hands ReadItem the concrete quest types it may build from JSON, so a new type has to join this
 * list.
 */
#include "Runtime/Gameplay/QuestSystem/QuestItemBase.h"

#include "Runtime/Data/Configs/ReadItem.h"

namespace fenceline {

void ReadJson(const JsonNode& node, std::shared_ptr<const QuestItemBase>& item) {
    item = ReadItem<QuestItemBase, KillEnemyQuest, FactoryLevelUpQuest, UseSpeedUpBoosterQuest, CraftProductQuest,
                    MineLevelUpQuest, OpenFactoryQuest>(node);
}

} // namespace fenceline
