#pragma once

#include "Engine/Engine.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/Matchers.h"

#include <functional>

namespace fenceline {

/// A running engine with an empty scene and a data folder of its own.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(FRAME);
    }

    void Play(float seconds) { Step(RoundToInt(seconds / FRAME)); }

    /// False when `condition` still doesn't hold after `seconds`.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds = 30) {
        for (int frames = RoundToInt(seconds / FRAME); frames > 0 && !condition(); --frames)
            Step();
        return condition();
    }

    TemporaryFolder dataFolder;
    Engine engine{{.dataFolder = dataFolder.Path()}};
};

} // namespace fenceline
