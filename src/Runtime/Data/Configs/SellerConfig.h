#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"

namespace fenceline {

/// Seconds, before the speed-up.
struct SellerConfig {
    static constexpr std::string_view FOLDER = "config";

    float BaseReceiveOrderTime = 1; ///< Handing a product over at a dispensing point.
    float BaseCraftProductTime = 1;
    float BasePurchaseProductTime = 1; ///< A sale to a customer.

    void Check(const JsonNode& node) const {
        AtLeast(node, "BaseReceiveOrderTime", BaseReceiveOrderTime, 0.01f);
        AtLeast(node, "BaseCraftProductTime", BaseCraftProductTime, 0.01f);
        AtLeast(node, "BasePurchaseProductTime", BasePurchaseProductTime, 0.01f);
    }
};
BOOST_DESCRIBE_STRUCT(SellerConfig, (), (BaseReceiveOrderTime, BaseCraftProductTime, BasePurchaseProductTime))

} // namespace fenceline
