/*
 * Punches the counter's scale on each arrival, killing the previous punch first so that its
 * handler restores a scale of 1.
 */
#include "Runtime/Gameplay/UI/Reward/UIRewardTarget.h"

#include "Engine/Tween/Tweens.h"

namespace fenceline {

void UIRewardTarget::PlayReceive(int) {
    _sec.Kill();
    _sec = Tweens::PunchScale(*_authored.root, {0.1f, 0, 0}, 0.1f, 2, 1).OnKill([this] {
        _authored.root->SetLocalScale(1);
    });
}

} // namespace fenceline
