#pragma once

#include "Engine/Engine.h"

#include <string>

namespace fenceline {

/// How the player's desktop writes numbers: the user's locale, read when first asked. Only texts for the player
/// follow it. Saves, settings and assets keep the point whatever the locale says.
class NumberFormat final : public EngineSystem {
public:
    NumberFormat();

    static NumberFormat& Current() { return Engine::System<NumberFormat>(); }

    /// A point when the locale names none, or isn't installed.
    const std::string& DecimalPoint() const { return _decimalPoint; }

private:
    std::string _decimalPoint = ".";
};

} // namespace fenceline
