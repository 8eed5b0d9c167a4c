#pragma once

#include "Runtime/Data/Persistent/LocationData.h"

#include <span>

namespace fenceline {

/// How bought modifiers combine with a base value. Walking speeds gain a fraction of the base, cooldowns lose one,
/// and everything else has the amount added. Fractions don't compound: two of 0.1 make 1.2 times the base.
class ModifierWorker {
public:
    static float Execute(UpgradeModifierType type, std::span<const float> values, float baseValue);
    /// `baseValue` itself when none of that type has been bought.
    static float Execute(UpgradeModifierType type, const ModifierValues& bought, float baseValue);
};

} // namespace fenceline
