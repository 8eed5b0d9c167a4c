#include "Runtime/Gameplay/UI/HUD/UIBinder.h"

#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Gameplay/UI/Widget/AlertWidget.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void UIBinder::BindCharacterWithUI(ICharacterStatusInfo& character) {
    _gameplayScreen.BindCharacterWithView(character);
}

void UIBinder::BindBigProductZoneWithWidget(IProductZoneModel& zone) {
    (void)zone; // JOIN: delete this line
    /* JOIN:
    BigProductZoneWidget& panel = _itemGenerator.GetBigProductZoneWidget();
    _gameplayScreen.SetWidgetToLayer_3(panel);
    panel.Init(zone, _itemGenerator);
    panel.OnUpdate();
    _gameplayScreen.RecalculateSiblingIndexWidgetLayer_3();

    OpenProductZoneWidget& lock = _itemGenerator.GetOpenProductZoneWidget();
    _gameplayScreen.SetWidgetToLayer_1(lock);
    lock.Init(zone);
    lock.OnUpdate();
    */
}

void UIBinder::BindMineWithWidget(IResourceSourceViewModel& mine) {
    (void)mine; // JOIN: delete this line
    /* JOIN:
    ResourceSourceWidget& panel = _itemGenerator.GetMineWidget();
    _gameplayScreen.SetWidgetToLayer_3(panel);
    panel.Init(mine);
    panel.OnUpdate();
    _gameplayScreen.RecalculateSiblingIndexWidgetLayer_3();

    OpenResourceSourceWidget& lock = _itemGenerator.GetOpenMineWidget();
    _gameplayScreen.SetWidgetToLayer_1(lock);
    lock.Init(mine);
    lock.OnUpdate();
    */
}

void UIBinder::BindAlert(IAlertZoneViewModel& zone) {
    AlertWidget& widget = _itemGenerator.GetAlertWidget();
    _gameplayScreen.SetWidgetToLayer_2(widget);
    widget.Init(zone);
    widget.OnUpdate();
}

void UIBinder::BindProductionMachineWithView(IProductionMachineViewModel& machine) {
    (void)machine; // JOIN: delete this line
    /* JOIN:
    ProductionMachineWidget& widget = _itemGenerator.GetProductionMachineWidget();
    _gameplayScreen.SetWidgetToLayer_1(widget);
    widget.Init(machine, _itemGenerator);
    */
}

void UIBinder::BindCraftTableWithUI(ICraftTableViewModel& table) {
    (void)table; // JOIN: delete this line
    /* JOIN:
    CraftTableWidget& widget = _itemGenerator.GetCraftTableWidget();
    _gameplayScreen.SetWidgetToLayer_1(widget);
    widget.Init(table);
    */
}

void UIBinder::BindProductDispensingPointWithUI(IProductDispensingPointViewModel& point) {
    (void)point; // JOIN: delete this line
    /* JOIN:
    ProductDispensingPointWidget& widget = _itemGenerator.GetProductDispensingPointWidget();
    _gameplayScreen.SetWidgetToLayer_0(widget);
    widget.Init(point);
    */
}

void UIBinder::BindFenceWithUI(IFenceViewModel& fence) { _gameplayScreen.BindBattleStateWithView(fence); }

void UIBinder::BindEvilSourceWithUI(IEvilSourceViewModel& evilSource) {
    _gameplayScreen.BindBattleStateWithView(evilSource);
}

void UIBinder::BindBattleFieldControllerWithUI(IBattleFieldViewModel& battleField) {
    _gameplayScreen.BindBattleStateWithView(battleField);
}

void UIBinder::BindUpgradeManagerWithUI(IUpgradeManagerViewModel& upgrades) {
    _gameplayScreen.BindUpgradeModelWithUI(upgrades);
}

void UIBinder::BindLocalBoosterModelWithUI(ILocalBoosterViewModel& booster) {
    _gameplayScreen.BindLocalBoosterModelWithView(booster);
}

void UIBinder::BindQuestManagerWithUI(IQuestManagerViewModel& quests) {
    _gameplayScreen.BindQuestManagerWithUI(quests);
}

void UIBinder::BindSkillsWithUI(ISkillSystemViewModel& skills) { _gameplayScreen.BindSkillsWithUI(skills); }

} // namespace fenceline
