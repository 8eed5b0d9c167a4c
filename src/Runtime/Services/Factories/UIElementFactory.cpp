/*
 * Creates UI objects from the templates in the factory config. Currency items, character status
 * widgets, upgrade rows and quest rows are taken from pools, and each is reparented and has part
 * of its transform reset because it may have been used before. Everything else is instantiated on
 * each call, so asking twice gives two objects and Dispose does not clear them. Objects with a
 * parent argument are attached to it, while the rest are returned for the caller to place.
 */
#include "Runtime/Services/Factories/UIElementFactory.h"

#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Gameplay/Characters/View/CharacterStatusWidget.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ProductionMachineWidget.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/View/OpenResourceSourceWidget.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/View/ResourceSourceWidget.h"
#include "Runtime/Gameplay/QuestSystem/View/QuestViewItem.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/SkillSystem/View/SkipCooldownButton.h"
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPointWidget.h"
#include "Runtime/Gameplay/Store/Tables/CraftTableWidget.h"
#include "Runtime/Gameplay/Store/Zones/BigProductZoneWidget.h"
#include "Runtime/Gameplay/Store/Zones/OpenProductZoneWidget.h"
#include "Runtime/Gameplay/Store/Zones/ResourceUIView.h"
#include "Runtime/Gameplay/UI/Reward/CurrencyItemUI.h"
#include "Runtime/Gameplay/UI/Widget/AlertWidget.h"
#include "Runtime/Gameplay/UI/Windows/UIWindowBase.h"
#include "Runtime/Gameplay/UpgradeSystem/View/Submenus/SubmenuUpgradeViewItem.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewItem.h"

namespace fenceline {
namespace {

// Attaches a pooled item and puts it at the parent's origin with no rotation of its own. The local
// values are written after parenting because they are measured against the new parent. Scale is
// left alone, unlike in AddRow.
template <class T>
T& CenterIn(Transform& parent, T& item) {
    item.GetTransform().SetParent(&parent);
    item.GetTransform().SetLocalPosition({});
    item.GetTransform().SetLocalRotation({});
    return item;
}

// Attaches a pooled row to a list while keeping its local pose, so a layout or the template
// decides where it sits. The scale is set last, so the row ends at local scale 1 whatever an
// earlier use left behind.
template <class T>
T& AddRow(Transform& list, T& row) {
    row.GetTransform().SetParent(&list, Keep::LocalPose);
    row.GetTransform().SetLocalScale(1);
    return row;
}

} // namespace

IItemUI& UIElementFactory::GetCurrencyItem(Transform& container, CurrencyType currencyType) {
    // Each currency has a pool of its own, named after the enum value, so an item is only reused
    // for the same currency.
    return CenterIn(container, Take(_config.UIItems.CurrencyItems, currencyType, "{0}_POOL", 10));
}

BigProductZoneWidget& UIElementFactory::GetBigProductZoneWidget() {
    auto& widget = Instantiate(_config.UIItems.Widget.BigProductZoneWidgetTemplate);
    // This widget and the mine widget receive the resolver here; the other widgets are returned
    // without a PreInit call.
    widget.PreInit(_resolver);
    return widget;
}

CharacterStatusWidget& UIElementFactory::CreateCharacterStatusWidget(Transform& parent) {
    // One pool serves all characters, and the parent alone ties a widget to its owner.
    return CenterIn(parent, Take(_config.UIItems.Widget.CharacterStatusWidgetTemplate, "CharacterWidget_POOL", 10));
}

ResourceSourceWidget& UIElementFactory::GetMineWidget() {
    auto& widget = Instantiate(_config.UIItems.Widget.MineWidgetTemplate);
    widget.PreInit(_resolver);
    return widget;
}

ProductionMachineWidget& UIElementFactory::GetProductionMachineWidget() {
    // Returned without a parent or further setup, as are the craft table, dispensing point, alert
    // and open-zone widgets.
    return Instantiate(_config.UIItems.Widget.ProductionMachineWidgetTemplate);
}

CraftTableWidget& UIElementFactory::GetCraftTableWidget() {
    return Instantiate(_config.UIItems.Widget.CraftTableWidgetTemplate);
}

IWindow& UIElementFactory::GetWindow(TypeId type, Transform& windowsRoot) {
    // A linear search in which the first matching entry wins. Types are compared for equality, so
    // asking for a base class does not find a window derived from it. Nothing is cached: a
    // repeated request makes another window.
    for (const WindowItem& item : _config.UIItems.Windows)
        if (item.Type == type)
            return Instantiate(item.WindowTemplate, &windowsRoot);
    throw std::logic_error{fmt::format("there is no template for {}", type->name)};
}

SubmenuUpgradeViewItem& UIElementFactory::GetSubmenuUpgradeViewItem(Transform& parent) {
    // Not pooled, unlike the rows of GetUpgradeViewItem, so it needs no reset of scale or pose.
    return Instantiate(_config.UIItems.SubmenuUpgradeViewItemTemplate, &parent);
}

ResourceUIView& UIElementFactory::CreateResourceUiView(Transform& parent) {
    return Instantiate(_config.UIItems.ResourceUIViewTemplate, &parent);
}

UpgradeViewItem& UIElementFactory::GetUpgradeViewItem(Transform& parent) {
    // The row may still show what it displayed last time; filling it in is left to the caller.
    return AddRow(parent, Take(_config.UIItems.UpgradeViewItemTemplate, "UpgradeViewItem_POOL", 10));
}

ProductDispensingPointWidget& UIElementFactory::GetProductDispensingPointWidget() {
    return Instantiate(_config.UIItems.Widget.ProductDispensingPointWidgetTemplate);
}

QuestViewItem& UIElementFactory::CreateQuestViewItem(Transform& parent) {
    // Starts with 2 rows where the upgrade list starts with 10; the start count is only used when
    // the pool is first made.
    return AddRow(parent, Take(_config.UIItems.QuestViewItemTemplate, "QuestViewItem_POOL", 2));
}

SkillButton& UIElementFactory::CreateSkillButton(Transform& parent) {
    // Made directly under the parent, with no pool, so each call adds another button.
    return Instantiate(_config.UIItems.SkillButtonTemplate, &parent);
}

AlertWidget& UIElementFactory::GetAlertWidget() { return Instantiate(_config.UIItems.Widget.AlertWidgetTemplate); }

OpenProductZoneWidget& UIElementFactory::GetOpenProductZoneWidget() {
    return Instantiate(_config.UIItems.Widget.OpenProductZoneWidgetTemplate);
}

OpenResourceSourceWidget& UIElementFactory::GetOpenMineWidget() {
    return Instantiate(_config.UIItems.Widget.OpenMineWidgetTemplate);
}

SkipCooldownButton& UIElementFactory::CreateSkipCooldownButton(Transform& container) {
    return Instantiate(_config.UIItems.SkipSkillCooldownButtonTemplate, &container);
}

} // namespace fenceline
