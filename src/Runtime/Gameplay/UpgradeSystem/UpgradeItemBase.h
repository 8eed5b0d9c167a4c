#pragma once

#include "Engine/UI/Sprite.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemType.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace fenceline {

class JsonNode;

/// Something that the shop sells once. The shop only announces the sale; whoever owns the effect applies it.
struct UpgradeItemBase {
    const Sprite* Icon = nullptr;
    std::string Title;
    std::string Description;
    float Value = 0; ///< How many units are hired, or a modifier's amount.

    virtual ~UpgradeItemBase() = default;
    virtual UpgradeItemType ItemType() const = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeItemBase, (), (Icon, Title, Description, Value))

/// Always one seller, whatever its `Value`.
struct BuySellerUpgrade final : UpgradeItemBase {
    UpgradeItemType ItemType() const override { return UpgradeItemType::BUY_SELLER; }
};

struct BuyMinerUpgrade final : UpgradeItemBase {
    UpgradeItemType ItemType() const override { return UpgradeItemType::BUY_MINER; }
};

struct BuySurvivorUpgrade final : UpgradeItemBase {
    UpgradeItemType ItemType() const override { return UpgradeItemType::BUY_SURVIVOR; }
};

/// Written with its class as the only key: {"BuyMinerUpgrade": {"Value": 1}}.
void ReadJson(const JsonNode& node, std::shared_ptr<const UpgradeItemBase>& item);

} // namespace fenceline
