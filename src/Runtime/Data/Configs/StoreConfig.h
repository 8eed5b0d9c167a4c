#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"

namespace fenceline {

struct StoreConfig {
    static constexpr std::string_view FOLDER = "locations";

    int MaxSellerCount = 2; ///< Counts those still in their boxes too.

    void Check(const JsonNode& node) const { AtLeast(node, "MaxSellerCount", MaxSellerCount, 1); }
};
BOOST_DESCRIBE_STRUCT(StoreConfig, (), (MaxSellerCount))

} // namespace fenceline
