/*
 * Follows the quest events with a single card. A created quest brings a generated card, updates
 * refill it and completion returns it, so _currentItem is null between quests. Taps go back to the
 * view model, which decides whether a reward is paid. Init and Bind must both have run before the
 * first quest is created.
 */
#include "Runtime/Gameplay/QuestSystem/View/QuestViewController.h"

#include "Engine/Tween/Tweens.h"
#include "Runtime/Gameplay/QuestSystem/IQuestManager.h"
#include "Runtime/Gameplay/QuestSystem/View/QuestViewItem.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void QuestViewController::Bind(IQuestManagerViewModel& model) {
    _model = &model;
    model.CreateQuestEvent.Subscribe(this, &QuestViewController::OnCreateQuest);
    model.UpdateQuestEvent.Subscribe(this, &QuestViewController::OnUpdateQuest);
    model.CompletedQuestEvent.Subscribe(this, &QuestViewController::OnCompletedQuest);
}

void QuestViewController::MoveCentralQuestViewToPosition(const Vector3& pos, bool isImmediately) const {
    if (!_currentItem)
        return;
    if (isImmediately)
        _container.SetLocalPosition(pos);
    else
        Tweens::LocalMove(_container, pos, 0.2f);
}

void QuestViewController::ContainerViewResetScaleToDefault() const { Tweens::Scale(_container, 1, 0.7f); }

void QuestViewController::OnCreateQuest(IQuestManagerViewModel& model, const QuestViewData& data) {
    if (_currentItem)
        return;
    _currentItem = &_resolver->Resolve<IItemGenerator>().CreateQuestViewItem(_container);
    _currentItem->GetTransform().SetLocalPosition({});
    _currentItem->Init();
    // Fills the card before it is shown, or a reused one would appear with its old texts.
    OnUpdateQuest(model, data);
    _currentItem->OnPressEvent.Subscribe(this, &QuestViewController::OnPress);
    _currentItem->Show();
}

void QuestViewController::OnUpdateQuest(IQuestManagerViewModel&, const QuestViewData& data) const {
    if (!_currentItem)
        return;
    _currentItem->SetTitle(data.Title);
    _currentItem->SetProgress(data.Progress.value, data.Progress.text);
    _currentItem->SetReward(data.Reward);
    if (data.IsCompleted)
        _currentItem->ActiveRewardView();
}

void QuestViewController::OnCompletedQuest() {
    // A quest that was skipped had no card, so there may be nothing to return.
    if (QuestViewItem* card = std::exchange(_currentItem, nullptr)) {
        card->Reclaim();
        card->OnPressEvent.Unsubscribe(this);
    }
}

void QuestViewController::OnPress(QuestViewItem& card) const {
    // Blocked only once the reward is taken, so a tap that comes too early leaves the card
    // pressable.
    if (_model->TryTakeReward(_container.Position()))
        card.BlockPress(true);
}

} // namespace fenceline
