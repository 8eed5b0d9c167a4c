/*
 * Declares the binder that joins world models to the gameplay screen, using widgets from the item
 * generator. It holds nothing but references to those two, so it has no state of its own to reset
 * between bindings.
 */
#pragma once

#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"

namespace fenceline {

class IGameplayScreen;
class IItemGenerator;

class UIBinder final : public IUIBinder {
public:
    // Both objects are borrowed and must outlive the binder.
    UIBinder(IGameplayScreen& gameplayScreen, IItemGenerator& itemGenerator)
        : _gameplayScreen(gameplayScreen), _itemGenerator(itemGenerator) {}

    void BindCharacterWithUI(ICharacterStatusInfo& character) override;
    void BindBigProductZoneWithWidget(IProductZoneModel& zone) override;
    void BindMineWithWidget(IResourceSourceViewModel& mine) override;
    // Zone and mine alerts differ only in name: both end in `BindAlert` and get the same kind of
    // widget on the same layer.
    void BindBigProductZoneWithWidgetAlert(IAlertZoneViewModel& zone) override { BindAlert(zone); }
    void BindMineWithWidgetAlert(IAlertZoneViewModel& mine) override { BindAlert(mine); }
    void BindProductionMachineWithView(IProductionMachineViewModel& machine) override;
    void BindCraftTableWithUI(ICraftTableViewModel& table) override;
    void BindProductDispensingPointWithUI(IProductDispensingPointViewModel& point) override;
    void BindFenceWithUI(IFenceViewModel& fence) override;
    void BindEvilSourceWithUI(IEvilSourceViewModel& evilSource) override;
    void BindBattleFieldControllerWithUI(IBattleFieldViewModel& battleField) override;
    void BindUpgradeManagerWithUI(IUpgradeManagerViewModel& upgrades) override;
    void BindLocalBoosterModelWithUI(ILocalBoosterViewModel& booster) override;
    void BindQuestManagerWithUI(IQuestManagerViewModel& quests) override;
    void BindSkillsWithUI(ISkillSystemViewModel& skills) override;

private:
    // Takes a new widget from the generator's alert call each time, without checking whether the
    // zone already has one.
    void BindAlert(IAlertZoneViewModel& zone);

    IGameplayScreen& _gameplayScreen;
    IItemGenerator& _itemGenerator;
};

} // namespace fenceline
