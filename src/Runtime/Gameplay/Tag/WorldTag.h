#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

/// Marks the root under which the map and the characters live.
class WorldTag final : public Component {};

} // namespace fenceline
