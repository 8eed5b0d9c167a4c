#pragma once

namespace fenceline {

class IBattleFieldViewModel;
class ICharacterStatusInfo;
class IEvilSourceViewModel;
class IFenceViewModel;
class ILocalBoosterViewModel;
class IQuestManagerViewModel;
class IRewardProvider;
class ISkillSystemViewModel;
class IUpdatableWidget;
class IUpgradeManagerViewModel;
class Transform;

/// The screen that stays up while a location is played: its fixed panels, and four layers of widgets that follow
/// points of the world. A higher layer is drawn over a lower one.
class IGameplayScreen {
public:
    virtual ~IGameplayScreen() = default;

    virtual IRewardProvider& RewardProvider() const = 0;
    virtual Transform& WindowsRoot() const = 0;
    virtual Transform& UIEffectsLayer() const = 0;
    virtual bool IsActive() const = 0;

    /// The widget follows its target until it is removed or the screen is cleared.
    virtual void SetWidgetToLayer_0(IUpdatableWidget& widget) = 0;
    virtual void SetWidgetToLayer_1(IUpdatableWidget& widget) = 0;
    virtual void SetWidgetToLayer_2(IUpdatableWidget& widget) = 0;
    virtual void SetWidgetToLayer_3(IUpdatableWidget& widget) = 0;
    /// Draws the widgets that are lower on the screen over the higher ones.
    virtual void RecalculateSiblingIndexWidgetLayer_0() = 0;
    virtual void RecalculateSiblingIndexWidgetLayer_1() = 0;
    virtual void RecalculateSiblingIndexWidgetLayer_2() = 0;
    virtual void RecalculateSiblingIndexWidgetLayer_3() = 0;
    virtual void RemoveWidget(IUpdatableWidget& widget) = 0;

    virtual void BindCharacterWithView(ICharacterStatusInfo& character) = 0;
    virtual void BindBattleStateWithView(IFenceViewModel& fence) = 0;
    virtual void BindBattleStateWithView(IEvilSourceViewModel& evilSource) = 0;
    virtual void BindBattleStateWithView(IBattleFieldViewModel& battleField) = 0;
    virtual void BindLocalBoosterModelWithView(ILocalBoosterViewModel& booster) = 0;
    virtual void BindQuestManagerWithUI(IQuestManagerViewModel& quests) = 0;
    virtual void BindSkillsWithUI(ISkillSystemViewModel& skills) = 0;
    virtual void BindUpgradeModelWithUI(IUpgradeManagerViewModel& upgrades) = 0;
};

} // namespace fenceline
