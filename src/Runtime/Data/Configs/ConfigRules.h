#pragma once

#include <boost/describe/class.hpp>
#include <string_view>

namespace fenceline {

class JsonNode;

// The bounds that a configuration record's `Check` puts on its fields. A broken one throws an `AssetError`.
void AtLeast(const JsonNode& record, std::string_view key, float value, float min);
void Within(const JsonNode& record, std::string_view key, float value, float min, float max);
void Present(const JsonNode& record, std::string_view key, bool isPresent);

} // namespace fenceline
