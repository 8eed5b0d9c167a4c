#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemBase.h"

#include <vector>

namespace fenceline {

/// A location's shop, in the order shown.
struct UpgradeItemConfig {
    struct Element {
        int ID = 0; ///< Goes into the save file, so it must never change.
        int Price = 0;
        std::shared_ptr<const UpgradeItemBase> Item;

        void Check(const JsonNode& node) const {
            AtLeast(node, "Price", Price, 0);
            Present(node, "Item", Item != nullptr);
        }

        BOOST_DESCRIBE_CLASS(Element, (), (ID, Price, Item), (), ())
    };

    std::vector<Element> Upgrades;
};
BOOST_DESCRIBE_STRUCT(UpgradeItemConfig, (), (Upgrades))

} // namespace fenceline
