#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Rendering/Pipeline/Gl.h"
#include "Engine/Rendering/Renderer.h"

#include <optional>

namespace fenceline {

/// The picture that the world is drawn into, with its depth buffer, and the smoothing of its edges.
class WorldTarget {
public:
    /// Clip space has to be shrunk by this factor: the viewport is larger than the picture, which spares a software
    /// driver from clipping the triangles that cross its edge.
    static constexpr float CLIP_SCALE = 1.0f / 3;

    explicit WorldTarget(Smoothing smoothing);
    WorldTarget(const WorldTarget&) = delete;
    WorldTarget& operator=(const WorldTarget&) = delete;
    ~WorldTarget();

    /// Clears it and directs drawing to it.
    void Begin(glm::ivec2 size, Color background);
    /// Leaves drawing directed to that part of the window.
    void CopyToWindow(glm::ivec2 corner);

private:
    void Resize(glm::ivec2 size);

    bool _isMultisampled;
    GlShader _copyShader;
    glm::ivec2 _size;
    std::optional<GlTexture> _picture;
    unsigned _pictureFramebuffer = 0;
    unsigned _sampledFramebuffer = 0;
    unsigned _sampledColor = 0;
    unsigned _depth = 0;
};

} // namespace fenceline
