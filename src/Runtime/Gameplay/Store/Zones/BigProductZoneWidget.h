/*
 * Declares a widget that extends the upgrade panels of `UpgradeWidgetBase` with places for a
 * recipe, a damage value and bonus lines. The constructor hands the `panels` part to the base and
 * keeps the whole `Authored` for itself. A model and an item generator come in later through
 * `Init`.
 */
#pragma once

#include "Runtime/Gameplay/Store/Zones/IProductZoneModel.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeWidgetBase.h"

namespace fenceline {

class IItemGenerator;
class Image;
class WidgetBonusItemContainer;
struct ResourceSourceInfoConfig;

/// A product zone's panels, with the recipe and the weapon's damage.
class BigProductZoneWidget final : public UpgradeWidgetBase {
public:
    struct Authored {
        UpgradeWidgetBase::Authored panels;
        Transform* upgradeResourceViewContainer = nullptr;
        Transform* buyResourceViewContainer = nullptr;
        const ResourceSourceInfoConfig* resourceConfig = nullptr;
        Text* weaponDamageValue = nullptr;
        WidgetBonusItemContainer* bonusContainer = nullptr;
    };
    explicit BigProductZoneWidget(Authored authored) : UpgradeWidgetBase(authored.panels), _authored(authored) {}

    void Init(IProductZoneModel& model, IItemGenerator& itemGenerator);
    // The model pointer starts as null, so a caller that may ask before `Init` must check the
    // result.
    IProductZoneModel* MyTargetModel() const { return _model; }

private:
    void OnBigViewStateUpdate();
    void OnAddUpgradeBonus(IProductZoneModel& model, const std::vector<UpgradeBonusLine>& lines) const;
    void ListRecipe(Transform& container, IItemGenerator& itemGenerator) const;

    Authored _authored;
    IProductZoneModel* _model = nullptr;
};

} // namespace fenceline
