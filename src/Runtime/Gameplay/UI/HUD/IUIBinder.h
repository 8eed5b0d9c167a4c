/*
 * Gives each kind of model one call that puts it on screen, so that callers depend on neither
 * widgets nor layers. The models are only forward-declared here, which keeps their headers out of
 * every includer. No call undoes a binding.
 */
#pragma once

namespace fenceline {

class IAlertZoneViewModel;
class IBattleFieldViewModel;
class ICharacterStatusInfo;
class ICraftTableViewModel;
class IEvilSourceViewModel;
class IFenceViewModel;
class ILocalBoosterViewModel;
class IProductDispensingPointViewModel;
class IProductionMachineViewModel;
class IProductZoneModel;
class IQuestManagerViewModel;
class IResourceSourceViewModel;
class ISkillSystemViewModel;
class IUpgradeManagerViewModel;

/// Where the world's objects ask for their screen views. It keeps no record: binding a model twice shows it twice.
class IUIBinder {
public:
    virtual ~IUIBinder() = default;

    virtual void BindCharacterWithUI(ICharacterStatusInfo& character) = 0;
    // One call covers both the zone's panel and its lock; the alert is bound by a call of its own.
    virtual void BindBigProductZoneWithWidget(IProductZoneModel& zone) = 0;
    virtual void BindMineWithWidget(IResourceSourceViewModel& mine) = 0;
    // Both alert calls take the same model type, so the compiler will not notice if a zone and a
    // mine are swapped.
    virtual void BindBigProductZoneWithWidgetAlert(IAlertZoneViewModel& zone) = 0;
    virtual void BindMineWithWidgetAlert(IAlertZoneViewModel& mine) = 0;
    virtual void BindProductionMachineWithView(IProductionMachineViewModel& machine) = 0;
    virtual void BindCraftTableWithUI(ICraftTableViewModel& table) = 0;
    virtual void BindProductDispensingPointWithUI(IProductDispensingPointViewModel& point) = 0;
    virtual void BindFenceWithUI(IFenceViewModel& fence) = 0;
    virtual void BindEvilSourceWithUI(IEvilSourceViewModel& evilSource) = 0;
    virtual void BindBattleFieldControllerWithUI(IBattleFieldViewModel& battleField) = 0;
    virtual void BindUpgradeManagerWithUI(IUpgradeManagerViewModel& upgrades) = 0;
    virtual void BindLocalBoosterModelWithUI(ILocalBoosterViewModel& booster) = 0;
    virtual void BindQuestManagerWithUI(IQuestManagerViewModel& quests) = 0;
    virtual void BindSkillsWithUI(ISkillSystemViewModel& skills) = 0;
};

} // namespace fenceline
