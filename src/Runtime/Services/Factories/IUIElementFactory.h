/*
 * Separates game code that needs UI objects from the templates they are built from. Callers pass a
 * parent, a currency or a window type and get a reference back, so there is no null result to test
 * for. Whether an object is newly instantiated or comes out of a pool differs from method to
 * method and is settled by the implementation.
 */
#pragma once

#include "Engine/Core/TypeId.h"

namespace fenceline {

class AlertWidget;
class BigProductZoneWidget;
class CharacterStatusWidget;
class CraftTableWidget;
class IItemUI;
class IWindow;
class OpenProductZoneWidget;
class OpenResourceSourceWidget;
class ProductDispensingPointWidget;
class ProductionMachineWidget;
class QuestViewItem;
class ResourceSourceWidget;
class ResourceUIView;
class SkillButton;
class SkipCooldownButton;
class SubmenuUpgradeViewItem;
class Transform;
class UpgradeViewItem;
enum class CurrencyType;

/// Widgets, windows, list rows and buttons. A widget made without a parent is placed by its caller.
class IUIElementFactory {
public:
    virtual ~IUIElementFactory() = default;

    // UIElementFactory throws std::logic_error if its catalogue has no entry for the currency.
    virtual IItemUI& GetCurrencyItem(Transform& container, CurrencyType currencyType) = 0;
    virtual BigProductZoneWidget& GetBigProductZoneWidget() = 0;
    virtual CharacterStatusWidget& CreateCharacterStatusWidget(Transform& parent) = 0;
    virtual ResourceSourceWidget& GetMineWidget() = 0;
    virtual ProductionMachineWidget& GetProductionMachineWidget() = 0;
    virtual CraftTableWidget& GetCraftTableWidget() = 0;
    // The window is chosen by runtime type, not by an enum. UIElementFactory throws
    // std::logic_error when no template is listed for it.
    virtual IWindow& GetWindow(TypeId type, Transform& windowsRoot) = 0;
    virtual SubmenuUpgradeViewItem& GetSubmenuUpgradeViewItem(Transform& parent) = 0;
    virtual ResourceUIView& CreateResourceUiView(Transform& parent) = 0;
    virtual UpgradeViewItem& GetUpgradeViewItem(Transform& parent) = 0;
    virtual ProductDispensingPointWidget& GetProductDispensingPointWidget() = 0;
    virtual QuestViewItem& CreateQuestViewItem(Transform& parent) = 0;
    virtual SkillButton& CreateSkillButton(Transform& parent) = 0;
    virtual AlertWidget& GetAlertWidget() = 0;
    virtual OpenProductZoneWidget& GetOpenProductZoneWidget() = 0;
    virtual OpenResourceSourceWidget& GetOpenMineWidget() = 0;
    virtual SkipCooldownButton& CreateSkipCooldownButton(Transform& container) = 0;
};

} // namespace fenceline
