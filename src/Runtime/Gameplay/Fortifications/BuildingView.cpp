/*
 * Plays a building's reactions as tweens: a prepared shake that is restarted on each hit, and a
 * longer sequence that lowers the model when it falls. PrepareHitTween builds the shake that
 * PlayDamageVFX restarts, so it comes first.
 */
#include "Runtime/Gameplay/Fortifications/BuildingView.h"

#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Gameplay/VFX/DamageFlashVFX.h"
#include "Runtime/Util/Extensions/TweenExtensions.h"

namespace fenceline {
namespace {

const Vector3 TREMOR{0.018f, 0, 0};
constexpr int TREMOR_VIBRATO = 13;

} // namespace

void BuildingView::OnCreate() { _parts.destroyVfx->Object().SetActive(false); }

void BuildingView::PrepareHitTween() {
    _hitTween.Kill();
    // The old tween is killed before it is replaced, so two shakes never compete for the same
    // model.
    _hitTween = TweenExtensions::ShakeItemTween(*_parts.shakeModel);
}

void BuildingView::PlayDamageVFX() {
    _hitTween.Restart();
    for (DamageFlashVFX* flash : _damageViews)
        flash->Play();
}

Sequence BuildingView::Sink(float depth, float duration, Tween::Callback onSunk) {
    _parts.destroyVfx->Object().SetActive(true);
    for (DamageFlashVFX* flash : _damageViews)
        flash->Play();

    // The tremor is joined to the move and lasts as long, so the callback fires after both. The
    // sequence is returned so that a subclass can append to it.
    return Sequence{*this}
        .Append(Tweens::Move(*_parts.modelRoot, Tweens::Axis::Y, depth, duration))
        .Join(Tweens::ShakePosition(*_parts.shakeModel, TREMOR, duration, TREMOR_VIBRATO, false))
        .AppendCallback([this, onSunk = std::move(onSunk)] {
            for (DamageFlashVFX* flash : _damageViews)
                flash->Stop();
            _parts.destroyVfx->Stop();
            onSunk();
        });
}

} // namespace fenceline
