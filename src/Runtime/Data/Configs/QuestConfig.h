#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Gameplay/QuestSystem/QuestItemBase.h"

#include <vector>

namespace fenceline {

/// A location's quest line, in the order played.
struct QuestConfig {
    struct Element {
        int ID = 0; ///< Goes into the save file, so it must never change.
        int Reward = 100;
        std::shared_ptr<const QuestItemBase> Item;

        void Check(const JsonNode& node) const { Present(node, "Item", Item != nullptr); }

        BOOST_DESCRIBE_CLASS(Element, (), (ID, Reward, Item), (), ())
    };

    std::vector<Element> Quests;
};
BOOST_DESCRIBE_STRUCT(QuestConfig, (), (Quests))

} // namespace fenceline
