#pragma once

#include <memory>

namespace fenceline {

/// How the edges in the world's picture are smoothed.
enum class Smoothing {
    Fast,   ///< Multisampling on a graphics card. In software that triples the cost, so a filter does the job.
    Finest, ///< Multisampling, whatever it costs: for still pictures.
};

/// Draws the running engine into the window: the world through the main camera, then the interface. It only reads
/// the game. Make it after the `Window` and destroy it before.
class Renderer {
public:
    explicit Renderer(Smoothing smoothing = Smoothing::Fast);
    ~Renderer();

    void Draw();

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
};

} // namespace fenceline
