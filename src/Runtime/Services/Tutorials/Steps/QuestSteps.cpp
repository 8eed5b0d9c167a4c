#include "Runtime/Services/Tutorials/Steps/QuestSteps.h"

#include "Engine/Core/Waits.h"
#include "Engine/Platform/Screen.h"
#include "Runtime/Gameplay/QuestSystem/IQuestManager.h"
#include "Runtime/Gameplay/QuestSystem/QuestItemBase.h"
#include "Runtime/Gameplay/QuestSystem/View/QuestViewController.h"
#include "Runtime/Gameplay/QuestSystem/Workers/QuestWorkerBase.h"
#include "Runtime/Gameplay/UI/HUD/IHudScreenManager.h"
#include "Runtime/Gameplay/UI/HUD/ITutorGameplayScreen.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialScreen.h"

namespace fenceline {
namespace {

/// Not once all are claimed, nor when the quest asks for the speed-up, whose button a later step reveals.
bool IsRewardToCome(const ITutorQuestManager& quests) {
    const QuestWorkerBase* quest = quests.CurrentQuest();
    return quest && quest->Item().Type() != LevelQuestType::USE_SPEED_UP_BOOSTER;
}

} // namespace

Task<> ShowFirstQuestStep::Execute(CancellationToken token) {
    co_await Delay(3, token);
    TutorialStage& stage = Stage();
    stage.Clear();
    // The card has the whole screen, with nothing over it.
    stage.BlockTouchesUnseen();
    auto& quests = Get<ITutorQuestManager>();
    quests.TryRunQuests();

    const QuestViewController& view = Get<ITutorGameplayScreen>().GetQuestViewController();
    Transform& card = view.QuestViewItemContainer();
    stage.OnRelax([&view] {
        view.MoveCentralQuestViewToOrigin();
        view.ContainerViewResetScaleToDefault();
    });

    const Rect screen = Screen::Get().SafeArea();
    const Vector3 middle = card.Parent()->ToLocal({screen.Center(), 0});
    card.SetLocalScale(1.5f);
    view.MoveCentralQuestViewToPosition(middle + RIGHT * (2 * screen.Size().x), /*isImmediately=*/true);
    co_await WaitUntil([&quests] { return quests.IsHasRunningQuest(); }, token);
    view.MoveCentralQuestViewToPosition(middle, /*isImmediately=*/false);
    co_await Delay(1, token);
    TutorialScreen& overlay = Get<IHudScreenManager>().GetTutorialScreen();
    overlay.ClearMsg();
    overlay.ResetAllAnimation();
    co_await Delay(2, token);

    stage.Relax();
    stage.BlockTouchesUnseen();
    co_await Delay(1, token);
}

Task<> GetQuestRewardStep::Execute(CancellationToken token) {
    const auto& quests = Get<ITutorQuestManager>();
    co_await WaitUntil([&] { return quests.IsHasCompletedQuest() || !IsRewardToCome(quests); }, token);
    if (!quests.IsHasCompletedQuest())
        co_return;

    TutorialStage& stage = Stage();
    stage.Clear(/*isPanStopped=*/false);
    stage.BlockTouches();
    co_await Delay(0.5f, token);

    Transform& card = Get<ITutorGameplayScreen>().GetQuestViewController().QuestViewItemContainer();
    stage.Lift(card);
    // The card sits at the bottom of the screen, so the hand comes down onto it from above.
    stage.PointAtScreen([&card] { return card.Position(); }, {0, 100});
    // The card goes back, and the pace with it, a second before the overlay goes.
    co_await stage.WaitForPlayerAsync(0.5f, [&] { return !quests.IsHasCompletedQuest(); }, token);
    co_await Delay(1, token);
}

} // namespace fenceline
