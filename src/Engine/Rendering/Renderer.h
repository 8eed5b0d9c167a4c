#pragma once

#include <memory>

namespace fenceline {

/// Draws the running engine into the window: the world through the main camera, then the interface. It only reads
/// the game. Make it after the `Window` and destroy it before.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void Draw();

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
};

} // namespace fenceline
