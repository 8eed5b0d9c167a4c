#pragma once

#include <string>

namespace fenceline::SumExtensions {

/// Such as "999", "1.23K" or "12.3M", with the player's own decimal point. Further digits are cut off, not rounded.
std::string GetPriceCoinsWithoutCoinIcon(int money);
/// The same, followed by the inline coin.
std::string GetPriceCoins(int money);

} // namespace fenceline::SumExtensions
