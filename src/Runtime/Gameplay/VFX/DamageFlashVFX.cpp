/*
 * Blinks a model by driving its emission from black to the blink colour and back, then restores
 * the noted emission. `Play` starts the routine, `UpdateView` turns the timer into a colour, and
 * `Stop` ends a flash both early and at its natural end.
 */
#include "Runtime/Gameplay/VFX/DamageFlashVFX.h"

#include "Engine/Core/Waits.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Configs/MeshVfxConfig.h"

namespace fenceline {

void DamageFlashVFX::UpdateMaterialProperties() {
    // In the middle of a flash the emission is the flash's own, and would stay for good.
    if (!_isPlaying)
        _baseColor = _authored.renderer->Emission();
}

void DamageFlashVFX::Play() {
    if (Object().IsActive() && !_isPlaying)
        StartRoutine(BlinkAsync(_routine.Renew()));
}

void DamageFlashVFX::Stop() {
    _routine.Cancel();
    _blinkTimer = 0;
    _authored.renderer->SetEmission(_baseColor);
    _isPlaying = false;
}

Task<> DamageFlashVFX::BlinkAsync(CancellationToken token) {
    _isPlaying = true;
    const float half = _authored.config->Damage.BlinkDuration * 0.5f;
    // With a duration of zero both loops are skipped, so `UpdateView` never divides by zero.
    for (_blinkTimer = half; _blinkTimer > 0;) {
        _blinkTimer -= Time::DeltaTime();
        UpdateView(half);
        co_await NextFrame(token);
    }
    while (_blinkTimer < half) {
        _blinkTimer += Time::DeltaTime();
        UpdateView(half);
        co_await NextFrame(token);
    }
    Stop();
}

void DamageFlashVFX::UpdateView(float halfDuration) const {
    // With a half of 0.1, a timer of 0.05 gives 0.5 before the gamma step. The inner clamp catches
    // a timer that has run past either end, such as -0.01, which would give 1.1.
    const float strength = Clamp01(LinearToGamma(Clamp01(1 - _blinkTimer / halfDuration)));
    _authored.renderer->SetEmission(_authored.config->Damage.BlinkColor * strength);
}

} // namespace fenceline
