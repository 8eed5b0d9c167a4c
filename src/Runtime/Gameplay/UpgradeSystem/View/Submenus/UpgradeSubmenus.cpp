/*
 * Fills the tabs with a row for each product zone, mine or character, taking fresh data from the
 * model at every refresh. TryUpdateData lets through only the tab's own data type, OnUpdateData
 * then fetches or makes each row through RowOf, and a press on a row ends in Buy for its key.
 * BindData must run first, as it sets the model and the row generator.
 */
#include "Runtime/Gameplay/UpgradeSystem/View/Submenus/UpgradeSubmenus.h"

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Data/Configs/UpgradeViewConfig.h"
#include "Runtime/Gameplay/Characters/Upgrade/IUpgradeCharacterModel.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSourceViewModel.h"
#include "Runtime/Gameplay/Store/Zones/IProductZoneModel.h"
#include "Runtime/Gameplay/UpgradeSystem/View/Submenus/SubmenuUpgradeViewItem.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {

namespace {

std::string LevelText(bool isMax, int level) { return isMax ? "Max level" : fmt::format("{} Lv.", level); }

/// To a tenth of a second, with no ".0".
std::string CraftTimeText(float seconds) { return fmt::format("<sprite=1> {:g}s", std::round(seconds * 10) / 10); }

template <class Items, class IsCanUpgrade>
SubmenuViewControllerBase::AlertData CountUpgradable(const Items& items, IsCanUpgrade isCanUpgrade) {
    // `count_if` calls its predicate through `std::invoke`, so a pointer to a member function
    // works for zones and a pointer to a data member for characters. With one upgradable item out
    // of three, the result is {true, 1}.
    const auto count = static_cast<int>(std::ranges::count_if(items, isCanUpgrade));
    return {count > 0, count};
}

} // namespace

template <class Key>
void ListSubmenu<Key>::BindData(const UpgradeViewConfig& viewConfig, IObjectResolver& resolver,
                                IUpgradeManagerViewModel& model) {
    _viewConfig = &viewConfig;
    _itemGenerator = &resolver.Resolve<IItemGenerator>();
    _model = &model;
    // The rows are about to be destroyed with the content, so the map must forget them, or RowOf
    // would hand out dead pointers.
    _rows.clear();
    ClearContent();
}

template <class Key>
bool ListSubmenu<Key>::TryUpdateData(IUpgradeManagerViewModel&, UpgradeDataType dataType) {
    if (dataType != _dataType)
        return false;
    OnUpdateData();
    return true;
}

template <class Key>
SubmenuUpgradeViewItem& ListSubmenu<Key>::RowOf(Key key) {
    // A new key gets a null entry here. `row` refers to that entry, so the assignment below also
    // stores the new row in the map.
    SubmenuUpgradeViewItem*& row = _rows[key];
    if (!row) {
        row = &_itemGenerator->GetSubmenuUpgradeViewItem(Content());
        // Subscribed once, when the row is made, and tied to its key, so later refreshes don't add
        // handlers.
        row->PressBuyButtonEvent.Subscribe(this, [this, key] { Buy(key); });
    }
    return *row;
}

// The template's bodies are in this source file, so each key type in use needs its instantiation
// here.
template class ListSubmenu<IUpgradeZoneViewModel*>;
template class ListSubmenu<UpgradeCharacterType>;

void ZoneSubmenu::OnUpdateData() {
    // A hidden tab does no work; ShowView refreshes it when it is opened.
    if (!IsActive())
        return;
    for (IUpgradeZoneViewModel* zone : Zones())
        RowOf(zone).SetData(zone->ItemIcon(), LevelText(zone->IsMaxLevel(), zone->CurrentLevel()), zone->Title(),
                            CraftTimeText(zone->CraftTime()), zone->UpgradeCost(), zone->Progress(),
                            zone->LocalThresholdProgress(), zone->IsCanUpgrade());
}

ZoneSubmenu::AlertData ZoneSubmenu::GetAlertData() const {
    return CountUpgradable(Zones(), &IUpgradeZoneViewModel::IsCanUpgrade);
}

void ZoneSubmenu::Buy(IUpgradeZoneViewModel* zone) { zone->TryBuyUpgrade(); }

std::vector<IUpgradeZoneViewModel*> UpgradeProductZoneSubmenu::Zones() const {
    const std::vector<IProductZoneModel*> zones = _model->AvailableProductZones();
    // Vectors of different pointer types don't convert to each other, so the range constructor
    // converts the pointers one by one.
    return {zones.begin(), zones.end()};
}

std::vector<IUpgradeZoneViewModel*> UpgradeMiningSubmenu::Zones() const {
    const std::vector<IResourceSourceViewModel*> mines = _model->AvailableResourceSources();
    return {mines.begin(), mines.end()};
}

void UpgradeCharacterSubmenu::OnUpdateData() {
    if (!IsActive())
        return;
    for (const UpgradeCharacterData& data : _model->CharacterModel().Data()) {
        // A character with no entry in the config still gets its row, only without an icon.
        const auto* view = FindFirst(_viewConfig->CharactersItems, &CharacterUpgradeSubmenuView::Type, data.Type);
        RowOf(data.Type).SetData(view ? view->Icon : nullptr, LevelText(data.IsFullUpgrade, data.UpgradeLevel),
                                 data.Title, data.Description, data.IsFullUpgrade ? -1 : data.Cost, data.Progress,
                                 data.Progress, data.IsCanUpgrade);
    }
}

UpgradeCharacterSubmenu::AlertData UpgradeCharacterSubmenu::GetAlertData() const {
    return CountUpgradable(_model->CharacterModel().Data(), &UpgradeCharacterData::IsCanUpgrade);
}

void UpgradeCharacterSubmenu::Buy(UpgradeCharacterType type) { _model->CharacterModel().TryBuyUpgrade(type); }

} // namespace fenceline
