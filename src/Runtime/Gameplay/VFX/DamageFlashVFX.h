#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace fenceline {

class ModelRenderer;
struct MeshVfxConfig;

/// Makes a model blink when it is hit.
class DamageFlashVFX final : public Component {
public:
    struct Authored {
        const MeshVfxConfig* config = nullptr;
        ModelRenderer* renderer = nullptr;
    };

    explicit DamageFlashVFX(Authored authored) : _authored(authored) {}

    void OnStart() override { UpdateMaterialProperties(); }

    /// Notes the emission that the model returns to after a flash.
    void UpdateMaterialProperties();
    /// Does nothing on an inactive object, or until the last flash has ended or been stopped.
    void Play();
    void Stop();

private:
    void OnDisable() override { _routine.Cancel(); }
    Task<> BlinkAsync(CancellationToken token);
    void UpdateView(float halfDuration) const;

    Authored _authored;
    CancellationSource _routine;
    Color _baseColor = BLACK;
    float _blinkTimer = 0; ///< Runs down to the peak, and up again.
    bool _isPlaying = false;
};

} // namespace fenceline
