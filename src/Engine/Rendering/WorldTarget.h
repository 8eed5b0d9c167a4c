#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

#include <array>

namespace fenceline {

/// The picture that the world is drawn into, with a depth buffer and smoothed edges.
class WorldTarget {
public:
    WorldTarget();
    WorldTarget(const WorldTarget&) = delete;
    WorldTarget& operator=(const WorldTarget&) = delete;
    ~WorldTarget();

    /// Clears it and directs drawing to it. Answers the factor by which clip space has to be shrunk: the viewport is
    /// larger than the picture, which spares a software driver from clipping the triangles that cross its edge.
    float Begin(glm::ivec2 size, Color background);
    /// Directs drawing to the window again.
    void CopyToWindow(glm::ivec2 corner);

private:
    void Resize(glm::ivec2 size);

    glm::ivec2 _size;
    unsigned _sampled = 0;
    unsigned _resolved = 0; ///< Samples can be merged only into a buffer of their own size and format.
    std::array<unsigned, 3> _buffers{};
};

} // namespace fenceline
