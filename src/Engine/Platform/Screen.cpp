/*
 * Fits the canvas into the window: Resize settles its size and viewport, and FromWindow and
 * ToWindow convert points through them, each undoing the other.
 */
#include "Engine/Platform/Screen.h"

namespace fenceline {

void Screen::Resize(glm::ivec2 windowPixels) {
    // At least 1, as the sizes are divided by below.
    _windowPixels = glm::max(windowPixels, 1);
    const Vector2 window{_windowPixels};
    // A window of 540 by 960 gives 1080 * 960 / 540 = 1920, within the limits of 1440 and 2520.
    _size = {WIDTH, std::clamp(WIDTH * window.y / window.x, WIDTH * 4 / 3, WIDTH * 21 / 9)};

    const float pixelsPerUnit = std::min(window.x / _size.x, window.y / _size.y);
    const Vector2 drawn = glm::max(glm::round(_size * pixelsPerUnit), 1.0f);
    const Vector2 bars = glm::floor((window - drawn) * 0.5f);
    _viewport = {bars, bars + drawn};
}

Vector2 Screen::FromWindow(Vector2 pixel) const {
    const Vector2 fromBottom{pixel.x, static_cast<float>(_windowPixels.y) - pixel.y};
    return (fromBottom - _viewport.min) / _viewport.Size() * _size;
}

Vector2 Screen::ToWindow(Vector2 point) const {
    const Vector2 fromBottom = _viewport.min + point / _size * _viewport.Size();
    return {fromBottom.x, static_cast<float>(_windowPixels.y) - fromBottom.y};
}

} // namespace fenceline
