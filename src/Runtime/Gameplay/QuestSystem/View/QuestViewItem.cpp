/*
 * Drives the two faces of the quest card and its animations. Init resets a card for use, the
 * setters fill it, and ActiveRewardView swaps the progress face for the reward face and starts the
 * pulse and the glare. _mainTween holds either the appearance or the pulse, so starting one stops
 * the other first. Reclaim halts both tweens before the card goes back to its pool.
 */
#include "Runtime/Gameplay/QuestSystem/View/QuestViewItem.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/UI/Elements/UIProgressBar.h"
#include "Runtime/Util/Extensions/SumExtensions.h"
#include "Runtime/Util/Extensions/TweenExtensions.h"

namespace fenceline {

void QuestViewItem::Init() {
    BlockPress(false);
    SetEnableWorkView(true);
    SetEnableCompletedView(false);
}

void QuestViewItem::SetTitle(std::string_view title) const {
    _authored.title->SetText(title);
    _authored.rewardTitle->SetText(title);
}

void QuestViewItem::SetProgress(float value, std::string_view text) const {
    _authored.progress->SetProgress(value);
    _authored.progress->SetText(text);
}

void QuestViewItem::SetReward(int reward) const {
    _authored.reward->SetText("Claim reward " + SumExtensions::GetPriceCoins(reward));
}

void QuestViewItem::ActiveRewardView() {
    SetEnableWorkView(false);
    SetEnableCompletedView(true);
    StopMainTween();
    // 0.1 seconds up, 0.1 down and 2 of rest make a loop of 2.2 seconds, as long as the glare's
    // 1.5 + 0.7.
    _mainTween = Sequence{*this}
                     .Append(Tweens::Scale(GetTransform(), 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo))
                     .AppendInterval(2)
                     .SetLoops(Tween::FOREVER);
    _glareTween.Restart();
}

void QuestViewItem::Show() {
    StopMainTween();
    _mainTween = TweenExtensions::Show(GetTransform());
}

void QuestViewItem::Reclaim() {
    StopMainTween();
    // Paused, not killed, because OnCreate builds the sweep and ActiveRewardView just restarts it.
    _glareTween.Pause();
    ReturnToPool();
}

void QuestViewItem::SetEnableWorkView(bool isEnabled) const { _authored.workView->SetActive(isEnabled); }

void QuestViewItem::SetEnableCompletedView(bool isEnabled) const { _authored.completedView->SetActive(isEnabled); }

void QuestViewItem::OnPointerClick(const PointerEvent&) {
    if (!_isBlocked)
        OnPressEvent.Raise(*this);
}

void QuestViewItem::OnCreate() {
    RectTransform& glare = *_authored.glare;
    // Half of both widths together: in a parent 400 wide, a stripe 100 wide travels from 250 to
    // -250, so with centred anchors and pivot it starts and ends just outside.
    const float offsetX = (RectTransform::Of(glare.GetTransform().Parent()->Object()).Size().x + glare.Size().x) * 0.5f;
    const auto place = [&glare](float x) { glare.SetAnchoredPosition({x, glare.AnchoredPosition().y}); };
    place(offsetX);
    _glareTween = Sequence{*this}
                      .AppendInterval(1.5f)
                      .Append(Tweens::Value(*this, offsetX, -offsetX, 0.7f, place).SetEase(Ease::Linear))
                      .SetLoops(Tween::FOREVER)
                      .Pause();
}

void QuestViewItem::StopMainTween() const {
    TweenExtensions::KillActive(_mainTween);
    // The endless pulse has no end to jump to, and a new one must not take its swollen size for the normal one.
    GetTransform().SetLocalScale(1);
}

} // namespace fenceline
