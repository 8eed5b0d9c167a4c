#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Support/EngineTest.h"

#include <chrono>
#include <thread>

namespace fenceline {

/// An engine whose sound is recorded rather than heard.
struct AudioTest : EngineTest {
    void SetUp() override { ASSERT_TRUE(Mixer::Get().OpenLoopback()); }

    static float PeakOfNext(float seconds) {
        std::vector<float> samples(static_cast<std::size_t>(seconds * Mixer::OUTPUT_RATE) * Mixer::OUTPUT_CHANNELS);
        Mixer::Get().Record(samples);
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    static AudioSource& NewSource(AudioSource::Authored authored = {}) {
        return SceneObject::Create("source").AddComponent<AudioSource>(authored);
    }

    /// Long sounds are rendered away from the frame, and start in the frame after they are ready.
    [[nodiscard]] bool PlayUntilHeard() {
        return PlayUntilRendered([] { return PeakOfNext(FRAME) >= 0.02f; });
    }

    /// Frames at the pace of a render thread, which takes a while to start on a busy machine.
    [[nodiscard]] bool PlayUntilRendered(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
            Step();
        }
        return true;
    }
};

} // namespace fenceline
