#pragma once

#include <algorithm>

namespace fenceline {

class JsonNode;

/// Neither end is below 0; nothing keeps `Min` below `Max`.
template <class T>
class RangeValue {
public:
    constexpr RangeValue() = default;
    constexpr RangeValue(T min, T max) : _min(std::max(min, T{})), _max(std::max(max, T{})) {}

    constexpr T Min() const { return _min; }
    constexpr T Max() const { return _max; }

private:
    T _min{};
    T _max{};
};

using RangeFloatValue = RangeValue<float>;
using RangeIntValue = RangeValue<int>;

/// Written as [min, max].
void ReadJson(const JsonNode& node, RangeFloatValue& range);
void ReadJson(const JsonNode& node, RangeIntValue& range);

} // namespace fenceline
