/*
 * Shows, hides and animates one model; Init comes first, as it stores the resolver
 * OpenWithAnimation uses and builds the paused sequence that PlayInteractAnim restarts.
 */
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/View/ResourceSourceView.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"

namespace fenceline {

void ResourceSourceView::Init(IObjectResolver& resolver) {
    _resolver = &resolver;
    const auto restoreScale = [this] { _model.SetLocalScale(1); };
    // Squeezes to 0.95 and back in 0.0675 + 0.3825 = 0.45 seconds. Auto-kill is off so that the
    // same sequence can be restarted for the next blow.
    _interactSequence = Sequence{*this}
                            .Append(Tweens::Scale(_model, 0.95f, 0.0675f))
                            .Append(Tweens::Scale(_model, 1, 0.3825f))
                            .SetEase(Ease::InOutBack)
                            .OnComplete(restoreScale)
                            .OnKill(restoreScale)
                            .SetAutoKill(false)
                            .Pause();
    Hide();
}

void ResourceSourceView::Hide() { _model.Object().SetActive(false); }

void ResourceSourceView::Open() { _model.Object().SetActive(true); }

void ResourceSourceView::OpenWithAnimation() {
    _resolver->Resolve<IVfxSpawner>().PlayAnyVfx(VFXType::ConstructionSpawn, GetTransform().Position(), nullptr);
    // Killed before the scale is set: the old tween's kill callback runs ResetView, which would
    // undo the 0.01 starting size.
    _sec.Kill();
    ResetView();
    _model.SetLocalScale(0.01f);
    _sec = Tweens::Scale(_model, 1, 0.3f).SetEase(Ease::OutBack).OnKill([this] { ResetView(); });
}

void ResourceSourceView::ResetView() {
    _model.SetLocalScale(1);
    _model.SetLocalPosition({});
    Open();
}

} // namespace fenceline
