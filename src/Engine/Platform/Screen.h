#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Engine.h"

namespace fenceline {

/// The game's screen: a canvas 1080 units wide with its origin at the bottom left, whatever the window's pixels.
/// Its height follows the window between 3:4 and 9:21; beyond that there are bars.
class Screen final : public EngineSystem {
public:
    static constexpr float WIDTH = 1080;

    static Screen& Get() { return Engine::System<Screen>(); }

    Screen() { Resize({540, 960}); }

    void Resize(glm::ivec2 windowPixels);

    Vector2 Size() const { return _size; }
    glm::ivec2 WindowPixels() const { return _windowPixels; }
    /// Where in the window the canvas is drawn, in pixels.
    Rect Viewport() const { return _viewport; }

    /// The part of the canvas that no notch or system bar covers.
    Rect SafeArea() const { return {_insets.min, _size - _insets.max}; }
    void SetSafeAreaInsets(Vector2 leftBottom, Vector2 rightTop) { _insets = {leftBottom, rightTop}; }

    /// Window pixels count from the top left, as in a picture.
    Vector2 FromWindow(Vector2 pixel) const;
    Vector2 ToWindow(Vector2 point) const;

private:
    glm::ivec2 _windowPixels;
    Vector2 _size;
    Rect _viewport;
    Rect _insets;
};

} // namespace fenceline
