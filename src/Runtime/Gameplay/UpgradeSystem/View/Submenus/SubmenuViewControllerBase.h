#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeManager.h"

namespace fenceline {

struct UpgradeViewConfig;

/// One tab's page of the tabbed upgrade panel.
class SubmenuViewControllerBase : public Component {
public:
    struct AlertData {
        bool any = false;
        int count = 0; ///< Of the things that the player can buy now.
    };

    /// `content` holds the rows, and is a descendant of this object.
    explicit SubmenuViewControllerBase(Transform& content) : _content(content) {}

    virtual void BindData(const UpgradeViewConfig& viewConfig, IObjectResolver& resolver,
                          IUpgradeManagerViewModel& model) = 0;
    /// Answers whether this is the tab that lists `dataType`.
    virtual bool TryUpdateData(IUpgradeManagerViewModel& model, UpgradeDataType dataType) = 0;
    virtual void OnUpdateData() = 0;
    virtual void ShowView();
    virtual void HideView();
    virtual AlertData GetAlertData() const = 0;

    bool IsActive() const;

protected:
    void OnCreate() override;
    Transform& Content() const { return _content; }
    void ClearContent() const;

private:
    Transform& _content;
};

/// A tab with nothing on it.
class MockSubmenu final : public SubmenuViewControllerBase {
public:
    using SubmenuViewControllerBase::SubmenuViewControllerBase;

    void BindData(const UpgradeViewConfig&, IObjectResolver&, IUpgradeManagerViewModel&) override {}
    bool TryUpdateData(IUpgradeManagerViewModel&, UpgradeDataType) override { return false; }
    void OnUpdateData() override {}
    AlertData GetAlertData() const override { return {}; }
};

} // namespace fenceline
