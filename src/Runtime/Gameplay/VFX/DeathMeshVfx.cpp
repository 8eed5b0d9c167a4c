/*
 * Fades the model's tint from the noted colour to the configured one, a step each frame, and
 * leaves it there until `Stop` puts the noted colour back.
 */
#include "Runtime/Gameplay/VFX/DeathMeshVfx.h"

#include "Engine/Core/Waits.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Configs/MeshVfxConfig.h"

namespace fenceline {

float DeathMeshVfx::VfxDuration() const { return _config.Death.Duration; }

// Needs the renderer, so it comes after `OnCreate` or `SetRenderer`.
void DeathMeshVfx::Init() { _baseColor = _renderer->Tint(); }

void DeathMeshVfx::Play() {
    if (Object().IsActive() && !_isPlaying)
        StartRoutine(FadeAsync(_routine.Renew()));
}

void DeathMeshVfx::Stop() {
    _routine.Cancel();
    _renderer->SetTint(_baseColor);
    _isPlaying = false;
}

void DeathMeshVfx::OnCreate() { _renderer = &Object().GetComponent<ModelRenderer>(); }

Task<> DeathMeshVfx::FadeAsync(CancellationToken token) {
    _isPlaying = true;
    for (float vfxTimer = VfxDuration(); vfxTimer > 0;) {
        vfxTimer -= Time::DeltaTime();
        // With a duration of 2 s and 1.5 s left, the tint is a quarter of the way.
        _renderer->SetTint(Lerp(_baseColor, _config.Death.Color, 1 - vfxTimer / VfxDuration()));
        co_await NextFrame(token);
    }
    // The tint stays, but the flag drops, so another `Play` would fade from `_baseColor` again.
    _isPlaying = false;
}

} // namespace fenceline
