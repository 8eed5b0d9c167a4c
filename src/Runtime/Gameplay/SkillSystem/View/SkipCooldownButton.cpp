/*
 * Shows and hides the button by tween, with the icon's enabled flag as the record of which was
 * last asked for, and rewrites the cost only when it changes.
 */
#include "Runtime/Gameplay/SkillSystem/View/SkipCooldownButton.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Util/Extensions/SumExtensions.h"
#include "Runtime/Util/Extensions/TweenExtensions.h"

namespace fenceline {

void SkipCooldownButton::Show() {
    // The controller asks again at each update during the wait, and a repeat must not restart the
    // tween.
    if (_authored.icon->IsEnabled())
        return;
    _authored.icon->SetEnabled(true);
    _authored.root->SetActive(true);
    TweenExtensions::KillActive(_tween);
    _tween = TweenExtensions::Show(GetTransform());
}

void SkipCooldownButton::Hide() {
    _authored.icon->SetEnabled(false);
    TweenExtensions::KillActive(_tween);
    _tween = TweenExtensions::Hide(GetTransform());
}

void SkipCooldownButton::SetCost(Color color, int cost) {
    _authored.cost->SetColor(color);
    // Nothing is stored before the first call, so even a cost of 0 gets written then.
    if (std::exchange(_shownCost, cost) != cost)
        _authored.cost->SetText(SumExtensions::GetPriceCoins(cost));
}

} // namespace fenceline
