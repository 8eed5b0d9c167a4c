/*
 * Declares the list tabs in layers: ListSubmenu keeps the rows by key, ZoneSubmenu draws whatever
 * is a zone, and the final classes choose the data type and the source. A new zone tab therefore
 * needs only its data type and its own Zones.
 */
#pragma once

#include "Runtime/Gameplay/Characters/Upgrade/UpgradeCharacterType.h"
#include "Runtime/Gameplay/UpgradeSystem/View/Submenus/SubmenuViewControllerBase.h"

#include <map>

namespace fenceline {

class IItemGenerator;
class IUpgradeZoneViewModel;
class SubmenuUpgradeViewItem;

/// A tab with a row for each `Key`. Rows are made and refreshed only while it is shown, and are never removed.
template <class Key>
class ListSubmenu : public SubmenuViewControllerBase {
public:
    void BindData(const UpgradeViewConfig& viewConfig, IObjectResolver& resolver,
                  IUpgradeManagerViewModel& model) final;
    bool TryUpdateData(IUpgradeManagerViewModel& model, UpgradeDataType dataType) final;

protected:
    ListSubmenu(Transform& content, UpgradeDataType dataType)
        : SubmenuViewControllerBase(content), _dataType(dataType) {}

    // Finds the row of `key`, or makes it on first use. The caller fills it with SetData.
    SubmenuUpgradeViewItem& RowOf(Key key);
    // Called when the button of the key's row is pressed.
    virtual void Buy(Key key) = 0;

    // Both are null until BindData, and the derived classes use them without a check.
    const UpgradeViewConfig* _viewConfig = nullptr;
    IUpgradeManagerViewModel* _model = nullptr;

private:
    // The one kind of change that this tab reacts to.
    UpgradeDataType _dataType;
    IItemGenerator* _itemGenerator = nullptr;
    // Keyed by identity for zones, so the same zone object finds its row again at each refresh.
    std::map<Key, SubmenuUpgradeViewItem*> _rows;
};

/// Product zones and mines are listed alike.
class ZoneSubmenu : public ListSubmenu<IUpgradeZoneViewModel*> {
public:
    void OnUpdateData() final;
    AlertData GetAlertData() const final;

protected:
    using ListSubmenu::ListSubmenu;

private:
    // Asked anew for each refresh and each alert count, so a zone that has just opened turns up
    // without being registered.
    virtual std::vector<IUpgradeZoneViewModel*> Zones() const = 0;
    void Buy(IUpgradeZoneViewModel* zone) final;
};

class UpgradeProductZoneSubmenu final : public ZoneSubmenu {
public:
    explicit UpgradeProductZoneSubmenu(Transform& content) : ZoneSubmenu(content, UpgradeDataType::STORE) {}

private:
    std::vector<IUpgradeZoneViewModel*> Zones() const override;
};

class UpgradeMiningSubmenu final : public ZoneSubmenu {
public:
    explicit UpgradeMiningSubmenu(Transform& content) : ZoneSubmenu(content, UpgradeDataType::MINING) {}

private:
    std::vector<IUpgradeZoneViewModel*> Zones() const override;
};

class UpgradeCharacterSubmenu final : public ListSubmenu<UpgradeCharacterType> {
public:
    explicit UpgradeCharacterSubmenu(Transform& content) : ListSubmenu(content, UpgradeDataType::CHARACTER) {}

    void OnUpdateData() override;
    AlertData GetAlertData() const override;

private:
    void Buy(UpgradeCharacterType type) override;
};

} // namespace fenceline
