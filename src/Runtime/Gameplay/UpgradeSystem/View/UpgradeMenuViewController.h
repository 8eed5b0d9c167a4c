#pragma once

#include "Runtime/Gameplay/UI/Windows/UIWindowBase.h"

#include <vector>

namespace fenceline {

class Button;
class ContentSizeFitter;
class IUpgradeItemViewModel;
class LayoutGroup;
class RectTransform;
class UpgradeViewItem;

/// The shop's window: a row for each item still for sale. The rows stay from one opening to the next.
class UpgradeMenuViewController final : public UIWindowBase {
public:
    struct Authored {
        UIWindowBase::Authored window;
        Transform* content = nullptr; ///< Holds the rows.
        RectTransform* bg = nullptr;
        Button* closePanelBG = nullptr;
        SceneObject* competedMsg = nullptr; ///< Shown once everything is bought.
        LayoutGroup* layoutGroup = nullptr;
        ContentSizeFitter* contentSizeFitter = nullptr;
    };

    explicit UpgradeMenuViewController(Authored authored) : UIWindowBase(authored.window), _authored(authored) {}

    /// Binds it to the shop until it closes.
    void PostInit(IUpgradeItemViewModel& model);

    // For the tutorial, which lifts a row out and holds the others still meanwhile.
    std::vector<UpgradeViewItem*> AllItems() const { return _viewItems; }
    LayoutGroup& GetLayoutGroup() const { return *_authored.layoutGroup; }
    ContentSizeFitter& GetContentSizeFitter() const { return *_authored.contentSizeFitter; }

private:
    void OnCreate() override;
    void OnInit() override;
    void OnShowWindow() override;
    void OnClose() override;

    void InitData();
    UpgradeViewItem& RowOf(int id);
    void OnPressBuyElement(UpgradeViewItem& row);
    void OnBought(UpgradeViewItem& row);

    Authored _authored;
    IUpgradeItemViewModel* _model = nullptr;
    std::vector<UpgradeViewItem*> _viewItems;
};

} // namespace fenceline
