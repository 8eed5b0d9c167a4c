#include "Runtime/Gameplay/UI/Util/ShortScreenScaler.h"

#include "Engine/Platform/Screen.h"

namespace fenceline {

namespace {

constexpr float FULL_SIZE_HEIGHT = 1920;
constexpr float SMALLEST_SCALE = 0.8f; ///< A lock button stays big enough for a thumb.

} // namespace

void ShortScreenScaler::OnFrame() {
    const float height = Screen::Get().Size().y;
    if (std::exchange(_screenHeight, height) != height)
        GetTransform().SetLocalScale(std::clamp(height / FULL_SIZE_HEIGHT, SMALLEST_SCALE, 1.0f));
}

} // namespace fenceline
