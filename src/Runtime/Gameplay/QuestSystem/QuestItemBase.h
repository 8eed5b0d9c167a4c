/*
 * Describes quest goals as data: a base with the shared fields and one final struct for each
 * LevelQuestType value. Each struct answers Type with its own value, so code holding a base
 * pointer can tell which goal it has. The Boost.Describe lines expose fields by name, and ReadJson
 * turns a JSON node into a shared, read-only item.
 */
#pragma once

#include "Engine/UI/Sprite.h"
#include "Runtime/Gameplay/Items/ProductType.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"
#include "Runtime/Gameplay/QuestSystem/LevelQuestType.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace fenceline {

class JsonNode;

/// What a quest asks for.
struct QuestItemBase {
    const Sprite* Preview = nullptr;
    std::string Title = "Title";
    float Value = 0; ///< The goal: a count, or the level to reach.

    virtual ~QuestItemBase() = default;
    virtual LevelQuestType Type() const = 0;
};
// Reflection sees just the members listed here, so a new field must be added to be found by name.
BOOST_DESCRIBE_STRUCT(QuestItemBase, (), (Preview, Title, Value))

struct KillEnemyQuest final : QuestItemBase {
    LevelQuestType Type() const override { return LevelQuestType::KILL_ENEMY; }
};

struct FactoryLevelUpQuest final : QuestItemBase {
    ProductType Product{};

    LevelQuestType Type() const override { return LevelQuestType::FACTORY_LEVEL_UP; }
};
// Names the base too, so that code asking for inherited members also finds Preview, Title and
// Value.
BOOST_DESCRIBE_STRUCT(FactoryLevelUpQuest, (QuestItemBase), (Product))

struct UseSpeedUpBoosterQuest final : QuestItemBase {
    LevelQuestType Type() const override { return LevelQuestType::USE_SPEED_UP_BOOSTER; }
};

struct CraftProductQuest final : QuestItemBase {
    ProductType Product{};

    LevelQuestType Type() const override { return LevelQuestType::CRAFT_PRODUCT; }
};
BOOST_DESCRIBE_STRUCT(CraftProductQuest, (QuestItemBase), (Product))

struct MineLevelUpQuest final : QuestItemBase {
    MineralResourceType Resource{};

    LevelQuestType Type() const override { return LevelQuestType::MINE_LEVEL_UP; }
};
BOOST_DESCRIBE_STRUCT(MineLevelUpQuest, (QuestItemBase), (Resource))

struct OpenFactoryQuest final : QuestItemBase {
    ProductType Product{};

    LevelQuestType Type() const override { return LevelQuestType::OPEN_FACTORY; }
};
BOOST_DESCRIBE_STRUCT(OpenFactoryQuest, (QuestItemBase), (Product))

/// Written with its class as the only key: {"KillEnemyQuest": {"Value": 10}}.
void ReadJson(const JsonNode& node, std::shared_ptr<const QuestItemBase>& item);

} // namespace fenceline
