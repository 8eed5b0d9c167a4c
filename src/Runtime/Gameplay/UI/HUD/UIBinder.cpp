/*
 * Gives each model its view. Zones, mines, alerts, machines, tables and dispensing points get a
 * widget from the item generator, which is put on a layer of the gameplay screen and then tied to
 * its model by `Init`. The other models go straight to the gameplay screen. The layers set what
 * covers what: dispensing points on 0, locks, machines and craft tables on 1, alerts on 2, and the
 * panels of zones and mines on 3, drawn over the rest.
 */
#include "Runtime/Gameplay/UI/HUD/UIBinder.h"

#include "Runtime/Gameplay/ProductionSystem/Factory/View/ProductionMachineWidget.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/View/OpenResourceSourceWidget.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/View/ResourceSourceWidget.h"
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPointWidget.h"
#include "Runtime/Gameplay/Store/Tables/CraftTableWidget.h"
#include "Runtime/Gameplay/Store/Zones/BigProductZoneWidget.h"
#include "Runtime/Gameplay/Store/Zones/OpenProductZoneWidget.h"
#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Gameplay/UI/Widget/AlertWidget.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void UIBinder::BindCharacterWithUI(ICharacterStatusInfo& character) {
    _gameplayScreen.BindCharacterWithView(character);
}

void UIBinder::BindBigProductZoneWithWidget(IProductZoneModel& zone) {
    BigProductZoneWidget& panel = _itemGenerator.GetBigProductZoneWidget();
    _gameplayScreen.SetWidgetToLayer_3(panel);
    panel.Init(zone, _itemGenerator);
    panel.OnUpdate();
    // Sorting goes by how low each widget is on the screen, so it follows the new panel's first
    // update.
    _gameplayScreen.RecalculateSiblingIndexWidgetLayer_3();

    OpenProductZoneWidget& lock = _itemGenerator.GetOpenProductZoneWidget();
    // The lock is two layers below the panel, so the panel covers it where they overlap. Both are
    // tied to the same zone.
    _gameplayScreen.SetWidgetToLayer_1(lock);
    lock.Init(zone);
    lock.OnUpdate();
}

// Follows the same steps as a product zone: a sorted panel on layer 3, then a lock on layer 1.
void UIBinder::BindMineWithWidget(IResourceSourceViewModel& mine) {
    ResourceSourceWidget& panel = _itemGenerator.GetMineWidget();
    _gameplayScreen.SetWidgetToLayer_3(panel);
    panel.Init(mine);
    panel.OnUpdate();
    _gameplayScreen.RecalculateSiblingIndexWidgetLayer_3();

    OpenResourceSourceWidget& lock = _itemGenerator.GetOpenMineWidget();
    _gameplayScreen.SetWidgetToLayer_1(lock);
    lock.Init(mine);
    lock.OnUpdate();
}

// Serves both alert calls, for zones and for mines. Layer 2 keeps an alert above the locks but
// under the panels.
void UIBinder::BindAlert(IAlertZoneViewModel& zone) {
    AlertWidget& widget = _itemGenerator.GetAlertWidget();
    _gameplayScreen.SetWidgetToLayer_2(widget);
    widget.Init(zone);
    widget.OnUpdate();
}

void UIBinder::BindProductionMachineWithView(IProductionMachineViewModel& machine) {
    ProductionMachineWidget& widget = _itemGenerator.GetProductionMachineWidget();
    _gameplayScreen.SetWidgetToLayer_1(widget);
    // No update is forced here, unlike for zones, mines and alerts.
    widget.Init(machine, _itemGenerator);
}

void UIBinder::BindCraftTableWithUI(ICraftTableViewModel& table) {
    CraftTableWidget& widget = _itemGenerator.GetCraftTableWidget();
    _gameplayScreen.SetWidgetToLayer_1(widget);
    widget.Init(table);
}

void UIBinder::BindProductDispensingPointWithUI(IProductDispensingPointViewModel& point) {
    ProductDispensingPointWidget& widget = _itemGenerator.GetProductDispensingPointWidget();
    _gameplayScreen.SetWidgetToLayer_0(widget);
    widget.Init(point);
}

// The argument's static type picks the overload: fence, evil source and battlefield share one
// method name on the gameplay screen.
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
