#include "App/FrameLoop.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Renderer.h"

#include <chrono>
#include <thread>

namespace fenceline {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// How long a paused game sleeps before it looks for a request to quit.
constexpr float NAP_SECONDS = 0.25f;

bool IsAttended(const Window& window) { return window.HasFocus() && !window.IsHidden(); }

/// Sleeps until the player is back, drawing only when the window has been uncovered, so that it isn't left blank.
void WaitForPlayer(Window& window, Renderer& renderer) {
    Mixer::Get().SetSuspended(true);
    for (window.TakeExposure(); !IsAttended(window) && !window.IsQuitRequested(); window.PumpEvents()) {
        if (window.TakeExposure() && !window.IsHidden()) {
            renderer.Draw();
            window.Present();
        }
        window.WaitForEvents(NAP_SECONDS);
    }
    Mixer::Get().SetSuspended(false);
}

void PrintIfNotable(std::chrono::duration<float, std::milli> frame) {
    constexpr std::chrono::milliseconds HITCH{40};
    if (Time::FrameCount() == 1 || frame > HITCH)
        Log::Info("frame {} took {:.0f} ms", Time::FrameCount(), frame.count());
}

} // namespace

void RunFrameLoop(Engine& engine, Window& window, bool printsTimings) {
    Renderer renderer;
    Clock::time_point previous = Clock::now();
    for (window.PumpEvents(); !window.IsQuitRequested(); window.PumpEvents()) {
        const Clock::time_point start = Clock::now();
        engine.Step(Seconds{start - std::exchange(previous, start)}.count());
        renderer.Draw();
        window.Present();
        if (printsTimings)
            PrintIfNotable(Clock::now() - start);

        if (!IsAttended(window)) {
            WaitForPlayer(window, renderer);
            previous = Clock::now();
            continue;
        }
        // A display that makes us wait needs no help, but a fast one would drain the battery for nothing.
        const float slack = window.IsVsynced() ? 0.8f : 1;
        std::this_thread::sleep_until(start + Seconds{slack / static_cast<float>(Device::Get().targetFrameRate)});
    }
}

} // namespace fenceline
