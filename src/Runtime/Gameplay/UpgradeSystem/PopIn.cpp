/*
 * Animates a transform in two stages, about 0.4 s in all: growth beside a jump, then a short move
 * to its local origin.
 */
#include "Runtime/Gameplay/UpgradeSystem/PopIn.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"

namespace fenceline {

void PlayPopIn(Transform& model) {
    model.SetLocalScale(0.01f);
    Sequence{model.Object()}
        .Append(Tweens::Scale(model, 1, 0.2f))
        .Join(Tweens::LocalJump(model, UP, 0.5f, 1, 0.3f))
        .SetEase(Ease::InOutCubic)
        .OnComplete([&model] { Tweens::LocalMove(model, Vector3{}, 0.1f); });
}

} // namespace fenceline
