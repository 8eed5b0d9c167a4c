#pragma once

#include "Engine/Rendering/Pipeline/Gl.h"
#include "Engine/Rendering/Pipeline/TriangleBatch.h"
#include "Engine/Rendering/Pipeline/Viewpoint.h"

namespace fenceline {

class ParticleSystem;
class TrailRenderer;

/// Turns particles and trails into quads on one sheet of pictures.
class ParticleBatcher {
public:
    ParticleBatcher();

    void Begin();
    void Add(const ParticleSystem& system, const Viewpoint& view);
    void Add(const TrailRenderer& trail, const Viewpoint& view);

    const GlTexture& Sheet() const { return _sheet; }
    TriangleBatch<TexturedVertex> ground;
    TriangleBatch<TexturedVertex> air;
    TriangleBatch<TexturedVertex> screen;

private:
    GlTexture _sheet;
};

} // namespace fenceline
