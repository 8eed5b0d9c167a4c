/*
 * Shortens a sum of money to at most two decimals and a letter, taking the largest threshold that
 * it reaches.
 */
#include "Runtime/Util/Extensions/SumExtensions.h"

#include "Engine/Platform/NumberFormat.h"

#include <array>
#include <fmt/core.h>

namespace fenceline::SumExtensions {

namespace {

struct Suffix {
    int threshold;
    char letter;
};

constexpr std::array<Suffix, 3> LARGEST_FIRST{{{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1000, 'K'}}};

} // namespace

std::string GetPriceCoinsWithoutCoinIcon(int money) {
    for (const auto& [threshold, letter] : LARGEST_FIRST) {
        if (money < threshold)
            continue;
        // Dividing the threshold first avoids an overflow: 1234 / 10 = 123, which prints as 1.23K.
        int hundredths = money / (threshold / 100);
        // From 10 units up one decimal is left: 12345 gives 1234, then 1230, so 12.3K.
        if (hundredths > 999)
            hundredths -= hundredths % 10;
        std::string text = fmt::format("{}{}", hundredths / 100.0, letter);
        // A whole number such as 1K has no point.
        if (const std::size_t point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, NumberFormat::Current().DecimalPoint());
        return text;
    }
    return std::to_string(money);
}

std::string GetPriceCoins(int money) { return GetPriceCoinsWithoutCoinIcon(money) + "<sprite=0>"; }

} // namespace fenceline::SumExtensions
