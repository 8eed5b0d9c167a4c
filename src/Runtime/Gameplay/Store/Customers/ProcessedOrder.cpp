/*
 * Makes order identifiers from four random draws and formats an order as one line of text.
 */
#include "Runtime/Gameplay/Store/Customers/ProcessedOrder.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Random.h"
#include "Runtime/Gameplay/Store/Customers/IOrderSlot.h"

#include <fmt/core.h>

namespace fenceline {

std::string NewOrderId() {
    // Not the game's generator: an identifier must not change what happens.
    static RandomGenerator digits;
    const std::array bits{digits.NextBits(), digits.NextBits(), digits.NextBits(), digits.NextBits()};
    // The second and third draws are split into halves, so 0x1234abcd prints as 1234-abcd. Zero
    // padding keeps the length at 36 characters.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", bits[0], bits[1] >> 16, bits[1] & 0xffff,
                       bits[2] >> 16, bits[2] & 0xffff, bits[3]);
}

std::string ProcessedOrder::ToString() const {
    // An order without a slot leaves this field empty.
    const std::string slot = Slot ? fmt::format("slot at ({}, {})", Slot->Origin().x, Slot->Origin().z) : "";
    return fmt::format("{} | {} | {} | {}", ID, slot, EnumName(Product), Cost);
}

} // namespace fenceline
