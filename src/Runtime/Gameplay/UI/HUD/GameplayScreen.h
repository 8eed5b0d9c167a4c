/*
 * Declares the screen that other code can reach through two interfaces, with the panels, the
 * widget layers and the list of widgets to update in one class. The layer methods share two
 * private helpers, and the suffix of the method chooses the layer. Panels, services and widgets
 * are held by plain pointers and are not freed here; the status controller alone is owned.
 */
#pragma once

#include "Runtime/Gameplay/UI/HUD/BaseHudScreen.h"
#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Gameplay/UI/HUD/ITutorGameplayScreen.h"

#include <array>
#include <memory>
#include <vector>

namespace fenceline {

// Declarations are enough for the pointers below, and keep the panels' headers out of whatever
// includes this one.
class BattleFieldStateViewPanel;
class CharacterStatusWidgetUpdateController;
class HudButtonsController;
class IConfigService;
class IGamePauseService;
class IItemGenerator;
class LocalBoosterViewController;
class RewardAnimationProvider;
class ShowLevelInfoPanel;
class StatsViewController;
class UpgradeViewController;

/// Hands the HUD's panels their models, and moves every widget to its point of the world once all else has moved.
class GameplayScreen final : public BaseHudScreen, public IGameplayScreen, public ITutorGameplayScreen {
public:
    struct Authored {
        /// 0: characters and dispensing points. 1: machines, tables and locks. 2: alert badges. 3: zone panels.
        std::array<Transform*, 4> widgetLayers{};
        // From here on every pointer must be set, because the screen dereferences them without a
        // check.
        Transform* uiEffectsLayer = nullptr;
        Transform* windowRoot = nullptr;
        HudButtonsController* hudButtonController = nullptr;
        StatsViewController* statsView = nullptr;
        BattleFieldStateViewPanel* battleFieldStateView = nullptr;
        UpgradeViewController* upgradePanel = nullptr;
        RewardAnimationProvider* rewardAnimationProvider = nullptr;
        LocalBoosterViewController* localBoosterViewController = nullptr;
        QuestViewController* questViewController = nullptr;
        SkillViewController* skillViewController = nullptr;
        ShowLevelInfoPanel* levelInfoPanel = nullptr;
    };

    explicit GameplayScreen(Authored authored);
    ~GameplayScreen() override;

    // Comes before `Init`, which dereferences the resolver and the item generator.
    void Construct(IObjectResolver& resolver, IItemGenerator& itemGenerator, IConfigService& configService,
                   IGamePauseService& pauseService);
    void Init() override;
    // Stops the updates; they resume only after another `Init`, which also builds a new status
    // controller.
    void Clear() override;
    Task<> ShowLevelInfoAsync();
    void OnLateFrame() override;

    IRewardProvider& RewardProvider() const override;
    Transform& WindowsRoot() const override { return *_authored.windowRoot; }
    Transform& UIEffectsLayer() const override { return *_authored.uiEffectsLayer; }
    // The object's own flag, which `Show` and `Hide` of the base set.
    bool IsActive() const override { return Object().IsActiveSelf(); }

    // These four reparent the widget as well as listing it for updates.
    void SetWidgetToLayer_0(IUpdatableWidget& widget) override { AddWidget(widget, WidgetLayer_0()); }
    void SetWidgetToLayer_1(IUpdatableWidget& widget) override { AddWidget(widget, WidgetLayer_1()); }
    void SetWidgetToLayer_2(IUpdatableWidget& widget) override { AddWidget(widget, WidgetLayer_2()); }
    void SetWidgetToLayer_3(IUpdatableWidget& widget) override { AddWidget(widget, WidgetLayer_3()); }
    // The order is not kept up from frame to frame: call again when heights change.
    void RecalculateSiblingIndexWidgetLayer_0() override { RecalculateSiblingIndex(WidgetLayer_0()); }
    void RecalculateSiblingIndexWidgetLayer_1() override { RecalculateSiblingIndex(WidgetLayer_1()); }
    void RecalculateSiblingIndexWidgetLayer_2() override { RecalculateSiblingIndex(WidgetLayer_2()); }
    void RecalculateSiblingIndexWidgetLayer_3() override { RecalculateSiblingIndex(WidgetLayer_3()); }
    // Only takes the widget off the update list; its object and parent stay as they are. Call it
    // before a widget dies, since the list holds bare pointers. A widget that is not listed
    // changes nothing.
    void RemoveWidget(IUpdatableWidget& widget) override { std::erase(_widgets, &widget); }

    // Needs `Init` first, which creates the controller this goes through.
    void BindCharacterWithView(ICharacterStatusInfo& character) override;
    void BindBattleStateWithView(IFenceViewModel& fence) override;
    void BindBattleStateWithView(IEvilSourceViewModel& evilSource) override;
    void BindBattleStateWithView(IBattleFieldViewModel& battleField) override;
    void BindLocalBoosterModelWithView(ILocalBoosterViewModel& booster) override;
    void BindQuestManagerWithUI(IQuestManagerViewModel& quests) override;
    void BindSkillsWithUI(ISkillSystemViewModel& skills) override;
    void BindUpgradeModelWithUI(IUpgradeManagerViewModel& upgrades) override;

    QuestViewController& GetQuestViewController() const override { return *_authored.questViewController; }
    SkillViewController& GetSkillViewController() const override { return *_authored.skillViewController; }
    Transform& WidgetLayer_0() const override { return *_authored.widgetLayers[0]; }
    Transform& WidgetLayer_1() const override { return *_authored.widgetLayers[1]; }
    Transform& WidgetLayer_2() const override { return *_authored.widgetLayers[2]; }
    Transform& WidgetLayer_3() const override { return *_authored.widgetLayers[3]; }

private:
    void AddWidget(IUpdatableWidget& widget, Transform& layer);
    static void RecalculateSiblingIndex(const Transform& layer);

    Authored _authored;
    IObjectResolver* _resolver = nullptr;
    IItemGenerator* _itemGenerator = nullptr;
    IConfigService* _configService = nullptr;
    IGamePauseService* _pauseService = nullptr;
    // In the order of adding, which is also the order of updating.
    std::vector<IUpdatableWidget*> _widgets;
    // Null until `Init`, and kept after `Clear`, which disposes it without freeing it.
    std::unique_ptr<CharacterStatusWidgetUpdateController> _characterStatusWidgetController;
    // True between `Init` and `Clear`; outside that `OnLateFrame` does nothing.
    bool _isCanUpdate = false;
};

} // namespace fenceline
