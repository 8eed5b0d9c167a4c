/*
 * Lets a panel list the character upgrades and ask to buy one without knowing who supplies them.
 */
#pragma once

#include "Runtime/Gameplay/Characters/Upgrade/UpgradeCharacterType.h"

#include <string>
#include <vector>

namespace fenceline {

/// One row of the upgrade panel's characters tab.
struct UpgradeCharacterData {
    UpgradeCharacterType Type{};
    int Cost = 0;
    int UpgradeLevel = 0;
    float Progress = 0;
    std::string Title;
    std::string Description;
    bool IsCanUpgrade = false;
    bool IsFullUpgrade = false;
};

class IUpgradeCharacterModel {
public:
    virtual ~IUpgradeCharacterModel() = default;

    // Returns the rows by value, so a list fetched before a purchase doesn't show its effect.
    virtual std::vector<UpgradeCharacterData> Data() const = 0;
    virtual void TryBuyUpgrade(UpgradeCharacterType type) = 0;
};

} // namespace fenceline
