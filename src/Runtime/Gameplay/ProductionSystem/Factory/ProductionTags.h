#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

/// A point of a machine's conveyor. The first is at the machine, and miners toss resources to the last.
class ConveyerLinePointTag final : public Component {};

/// The part of a machine's model that pulses while it works.
class MachineHeadModelTag final : public Component {};

} // namespace fenceline
