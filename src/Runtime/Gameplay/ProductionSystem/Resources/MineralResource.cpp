/*
 * Resets, animates and reparents one pooled resource item through its transforms.
 */
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResource.h"

#include "Engine/Tween/Tweens.h"

namespace fenceline {

void MineralResource::Init() {
    // Stops a leftover create animation first, or it would keep changing the scale that is reset
    // below.
    _createTween.Kill();
    _authored.model->SetLocalScale(1);
}

void MineralResource::PlayCreateAnim() {
    _authored.model->SetLocalScale(0.01f);
    _createTween = Tweens::Scale(*_authored.model, 1, 0.3f).SetEase(Ease::InOutBack);
}

void MineralResource::SetParentAndReset(Transform* parent) {
    GetTransform().SetParent(parent);
    GetTransform().SetLocalPosition({});
    GetTransform().SetLocalRotation({});
}

} // namespace fenceline
