/*
 * Expresses each bound as one Require call, which is given the record, the key and a message
 * stating the rule.
 */
#include "Runtime/Data/Configs/ConfigRules.h"

#include "Engine/Assets/JsonBinding.h"

#include <fmt/core.h>

namespace fenceline {

void AtLeast(const JsonNode& record, std::string_view key, float value, float min) {
    Require(value >= min, record, key, fmt::format("must be at least {}", min));
}

void Within(const JsonNode& record, std::string_view key, float value, float min, float max) {
    // Both ends are allowed. A NaN fails, since it compares false with everything.
    Require(value >= min && value <= max, record, key, fmt::format("must be from {} to {}", min, max));
}

void Present(const JsonNode& record, std::string_view key, bool isPresent) {
    Require(isPresent, record, key, "is missing or empty");
}

} // namespace fenceline
