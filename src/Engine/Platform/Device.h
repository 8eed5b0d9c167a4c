#pragma once

#include "Engine/Engine.h"

namespace fenceline {

/// What the game asks of the machine that it runs on. Whoever runs the engine honours what it can.
class Device final : public EngineSystem {
public:
    static Device& Get() { return Engine::System<Device>(); }

    int targetFrameRate = 30;
    bool keepsScreenAwake = false;
    /// A desktop has nothing to vibrate, so there this changes nothing.
    bool areHapticsInitialized = false;
};

} // namespace fenceline
