#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace fenceline {

class ModelRenderer;
struct MeshVfxConfig;

/// Fades the model on its object to the colour of death, which it keeps until `Stop`.
class DeathMeshVfx final : public Component {
public:
    struct Authored {
        const MeshVfxConfig* config = nullptr;
    };

    explicit DeathMeshVfx(Authored authored) : _config(*authored.config) {}

    float VfxDuration() const;

    /// Notes the colour that the fade starts from.
    void Init();
    void SetRenderer(ModelRenderer& renderer) { _renderer = &renderer; }
    /// Does nothing on an inactive object, or during a fade.
    void Play();
    void Stop();

private:
    void OnCreate() override;
    Task<> FadeAsync(CancellationToken token);

    const MeshVfxConfig& _config;
    ModelRenderer* _renderer = nullptr;
    CancellationSource _routine;
    Color _baseColor = WHITE;
    bool _isPlaying = false;
};

} // namespace fenceline
