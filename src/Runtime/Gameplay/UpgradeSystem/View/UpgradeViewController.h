#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeManager.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeMenuViewType.h"

namespace fenceline {

class SubmenuViewControllerBase;
class TabUIButton;
struct UpgradeViewConfig;

/// The tabbed upgrade panel. Its object is switched on only while it has a model.
class UpgradeViewController final : public Component {
public:
    struct SubMenu {
        UpgradeMenuViewType ViewType{};
        TabUIButton* Button = nullptr;
        SubmenuViewControllerBase* Controller = nullptr;
    };

    struct Authored {
        const UpgradeViewConfig* config = nullptr; ///< Has an item for each submenu.
        std::vector<SubMenu> submenus;             ///< At least two: the panel opens on the second.
    };

    explicit UpgradeViewController(Authored authored) : _authored(std::move(authored)) {}

    void Init(IObjectResolver& resolver) { _resolver = &resolver; }
    void BindData(IUpgradeManagerViewModel& model);
    void Clear();

    void OnShowTabView(TabUIButton& selectedTab);
    void OnStateUpdate(IUpgradeManagerViewModel& model, UpgradeDataType dataType);

private:
    Authored _authored;
    IObjectResolver* _resolver = nullptr;
    IUpgradeManagerViewModel* _model = nullptr;
};

} // namespace fenceline
