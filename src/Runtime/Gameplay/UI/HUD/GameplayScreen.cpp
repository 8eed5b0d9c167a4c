/*
 * Sets up the panels of the gameplay HUD, passes view models on to them, and runs the per-frame
 * update of the widgets. The calls have an order: `Construct` stores the services, `Init` uses
 * them to set up the panels, and only then can characters be bound. `_widgets` is the shared list:
 * the layer methods and the status controller's callbacks add to it, `OnLateFrame` walks it and
 * `Clear` empties it.
 */
#include "Runtime/Gameplay/UI/HUD/GameplayScreen.h"

#include "Runtime/Gameplay/BattleField/BattleFieldStateViewPanel.h"
#include "Runtime/Gameplay/Characters/View/CharacterStatusWidgetUpdateController.h"
#include "Runtime/Gameplay/QuestSystem/View/QuestViewController.h"
#include "Runtime/Gameplay/Resources/StatsViewController.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillViewController.h"
#include "Runtime/Gameplay/UI/HUD/HudButtonsController.h"
#include "Runtime/Gameplay/UI/Level/ShowLevelInfoPanel.h"
#include "Runtime/Gameplay/UI/Reward/IRewardTarget.h"
#include "Runtime/Gameplay/UI/Reward/RewardAnimationProvider.h"
#include "Runtime/Gameplay/UI/Widget/IUpdatableWidget.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewController.h"
#include "Runtime/Services/Boosters/View/LocalBoosterViewController.h"
#include "Runtime/Services/Configs/IConfigService.h"
#include "Runtime/Services/GamePause/IGamePauseService.h"

#include <map>

namespace fenceline {

GameplayScreen::GameplayScreen(Authored authored) : _authored(authored) {}

// Defined here, where the type behind the `unique_ptr` is complete.
GameplayScreen::~GameplayScreen() = default;

void GameplayScreen::Construct(IObjectResolver& resolver, IItemGenerator& itemGenerator, IConfigService& configService,
                               IGamePauseService& pauseService) {
    _resolver = &resolver;
    _itemGenerator = &itemGenerator;
    _configService = &configService;
    _pauseService = &pauseService;
}

void GameplayScreen::Init() {
    // The controller gets layer 0 and puts its widgets on the update list through these callbacks,
    // so they skip the parenting done in `AddWidget`.
    _characterStatusWidgetController = std::make_unique<CharacterStatusWidgetUpdateController>(
        *_itemGenerator, WidgetLayer_0(), [this](IUpdatableWidget& widget) { _widgets.push_back(&widget); },
        [this](IUpdatableWidget& widget) { RemoveWidget(widget); });
    _authored.statsView->Init(*_resolver);
    _authored.battleFieldStateView->Init(*_resolver);
    _authored.hudButtonController->Init(*_resolver);
    _authored.upgradePanel->Init(*_resolver);
    // The reward targets are looked up among the children as they stand at this call.
    _authored.rewardAnimationProvider->Init(*_itemGenerator, Object().FindAllInChildren<IRewardTarget>());
    _authored.localBoosterViewController->Init(*_resolver);
    _authored.questViewController->Init(*_resolver);
    _authored.skillViewController->Init(*_resolver);
    // Last, so that no widget is updated before every panel has been set up.
    _isCanUpdate = true;
}

void GameplayScreen::Clear() {
    _isCanUpdate = false;
    _characterStatusWidgetController->Dispose();
    // The list is emptied before the loop, so a widget that calls `RemoveWidget` from its `Clear`
    // cannot upset the walk.
    for (IUpdatableWidget* widget : std::exchange(_widgets, {}))
        widget->Clear();
    _authored.upgradePanel->Clear();
}

Task<> GameplayScreen::ShowLevelInfoAsync() {
    const auto& map = _configService->GetCurrentMapConfig();
    return _authored.levelInfoPanel->ShowAsync(map.LocationName, map.LocationDescription);
}

void GameplayScreen::OnLateFrame() {
    // The flag comes first: it is false until `Init` has run, and before `Construct` the pause
    // service is null.
    if (!_isCanUpdate || _pauseService->IsPaused())
        return;
    // `OnUpdate` must not add or remove widgets, which would invalidate this loop's iterators.
    for (IUpdatableWidget* widget : _widgets)
        widget->OnUpdate();
}

IRewardProvider& GameplayScreen::RewardProvider() const { return *_authored.rewardAnimationProvider; }

void GameplayScreen::BindCharacterWithView(ICharacterStatusInfo& character) {
    _characterStatusWidgetController->Bind(character);
}

void GameplayScreen::BindBattleStateWithView(IFenceViewModel& fence) {
    _authored.battleFieldStateView->BindData(fence);
}

void GameplayScreen::BindBattleStateWithView(IEvilSourceViewModel& evilSource) {
    _authored.battleFieldStateView->BindData(evilSource);
}

void GameplayScreen::BindBattleStateWithView(IBattleFieldViewModel& battleField) {
    _authored.battleFieldStateView->BindData(battleField);
}

void GameplayScreen::BindLocalBoosterModelWithView(ILocalBoosterViewModel& booster) {
    _authored.localBoosterViewController->Bind(booster);
}

void GameplayScreen::BindQuestManagerWithUI(IQuestManagerViewModel& quests) {
    _authored.questViewController->Bind(quests);
}

void GameplayScreen::BindSkillsWithUI(ISkillSystemViewModel& skills) { _authored.skillViewController->Bind(skills); }

void GameplayScreen::BindUpgradeModelWithUI(IUpgradeManagerViewModel& upgrades) {
    _authored.upgradePanel->BindData(upgrades);
}

void GameplayScreen::AddWidget(IUpdatableWidget& widget, Transform& layer) {
    // Add a widget once: a second entry would have it updated twice a frame.
    widget.SetParent(layer, Vector3{1});
    _widgets.push_back(&widget);
}

void GameplayScreen::RecalculateSiblingIndex(const Transform& layer) {
    // Children at one height keep their order.
    std::multimap<float, Transform*, std::greater<>> byHeight;
    // All children are gathered before an index changes, so the walk does not meet its own
    // reordering. Heights of 3, 7 and 5 get the indices 2, 0 and 1.
    for (Transform* child : layer.Children())
        byHeight.emplace(child->Position().y, child);
    int index = 0;
    for (const auto& [height, child] : byHeight)
        child->SetSiblingIndex(index++);
}

} // namespace fenceline
