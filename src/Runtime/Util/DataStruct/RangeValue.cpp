/*
 * Reads a two-number JSON array into a float or an integer range.
 */
#include "Runtime/Util/DataStruct/RangeValue.h"

#include "Engine/Assets/JsonBinding.h"

namespace fenceline {

namespace {

template <class T>
RangeValue<T> ReadRange(const JsonNode& node) {
    const auto ends = Read<std::vector<T>>(node);
    // The range's constructor would raise a negative end to 0 in silence. The order isn't checked,
    // so [5, 2] passes.
    if (ends.size() != 2 || ends[0] < 0 || ends[1] < 0)
        node.Fail("expected [min, max], both at least 0");
    return {ends[0], ends[1]};
}

} // namespace

void ReadJson(const JsonNode& node, RangeFloatValue& range) { range = ReadRange<float>(node); }
void ReadJson(const JsonNode& node, RangeIntValue& range) { range = ReadRange<int>(node); }

} // namespace fenceline
