/*
 * Declares the UI factory, which combines the IUIElementFactory contract with the pools of
 * PooledFactory. The names do not tell whether a result is pooled: both Get and Create methods
 * exist in either kind. That matters at the end of the scope, when the inherited Dispose clears
 * only the pools.
 */
#pragma once

#include "Runtime/Services/Factories/IUIElementFactory.h"
#include "Runtime/Services/Factories/PooledFactory.h"

namespace fenceline {

struct FactoryConfig;

class UIElementFactory final : public IUIElementFactory, public PooledFactory {
public:
    UIElementFactory(const FactoryConfig& config, IObjectResolver& resolver) : _config(config), _resolver(resolver) {}

    // The container becomes the item's parent, and the item is set to the container's origin.
    IItemUI& GetCurrencyItem(Transform& container, CurrencyType currencyType) override;
    BigProductZoneWidget& GetBigProductZoneWidget() override;
    CharacterStatusWidget& CreateCharacterStatusWidget(Transform& parent) override;
    ResourceSourceWidget& GetMineWidget() override;
    ProductionMachineWidget& GetProductionMachineWidget() override;
    CraftTableWidget& GetCraftTableWidget() override;
    // Instantiates a new window under the root on each call.
    IWindow& GetWindow(TypeId type, Transform& windowsRoot) override;
    SubmenuUpgradeViewItem& GetSubmenuUpgradeViewItem(Transform& parent) override;
    ResourceUIView& CreateResourceUiView(Transform& parent) override;
    UpgradeViewItem& GetUpgradeViewItem(Transform& parent) override;
    ProductDispensingPointWidget& GetProductDispensingPointWidget() override;
    QuestViewItem& CreateQuestViewItem(Transform& parent) override;
    SkillButton& CreateSkillButton(Transform& parent) override;
    AlertWidget& GetAlertWidget() override;
    OpenProductZoneWidget& GetOpenProductZoneWidget() override;
    OpenResourceSourceWidget& GetOpenMineWidget() override;
    SkipCooldownButton& CreateSkipCooldownButton(Transform& container) override;

private:
    // Must outlive the factory and stay in place, since the addresses of its templates and
    // catalogues identify the pools.
    const FactoryConfig& _config;
    // Only passed on to widgets that take it in PreInit.
    IObjectResolver& _resolver;
};

} // namespace fenceline
