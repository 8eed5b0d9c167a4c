/*
 * Guides the player through buying, levelling or unpacking a product zone or a mine. `OnStart`
 * looks the place up and fixes the level to reach, and `Execute` then either leads straight to the
 * box or runs the purchase loop of the base class, which calls `GuideAsync` for each attempt. An
 * attempt returns early as soon as the coins, the panel or the zone are not as it needs, and the
 * loop makes a new one. Every decision rests on the live state of the zone and its model, so a
 * purchase made without the hand counts too.
 */
#include "Runtime/Services/Tutorials/Steps/ZoneSteps.h"

#include "Engine/Core/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManagerInfo.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSource.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSourceViewModel.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/IStoreUpgradeInfo.h"
#include "Runtime/Gameplay/Store/Zones/IProductZone.h"
#include "Runtime/Gameplay/Store/Zones/IProductZoneModel.h"
#include "Runtime/Gameplay/UI/HUD/ITutorGameplayScreen.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeWidgetBase.h"

namespace fenceline {
namespace {

constexpr float PANEL_SECONDS = 0.1f; ///< That a zone's panel takes to unfold.

template <class T, class Key>
T* FirstWith(const std::vector<T*>& items, Key (T::*key)() const, Key value) {
    const auto found = std::ranges::find(items, value, key);
    return found == items.end() ? nullptr : *found;
}

} // namespace

void ZoneStepBase::OnStart() {
    std::visit([this](auto place) { FindPlace(place); }, _lesson.place);
    // Fixed once, before any purchase: a zone at level 3 gets the goal 4 and is off sale when it
    // reaches 4. The other goals keep the default of 1, so a zone to be bought is for sale only at
    // level 0.
    if (_model && _lesson.goal == Goal::LevelUp)
        _goalLevel = _model->CurrentLevel() + 1;
}

Task<> ZoneStepBase::Execute(CancellationToken token) {
    if (_lesson.goal == Goal::Unpack) {
        co_await UnpackAsync(_lesson.leadIn, token);
    } else if (co_await PurchaseAsync(token) && IsPacked()) {
        // The stage is still held after a guided purchase. Touches stay off for the half second
        // and the flight to the box, until `PointAtWorld` turns them on again.
        Stage().BlockTouches();
        co_await Delay(0.5f, token);
        co_await UnpackAsync(0.2f, token);
    }
}

void ZoneStepBase::FindPlace(ProductType product) {
    _zone = FirstWith(GetInLocation<IStoreInfo>().ProductZones(), &IProductZone::MyProduct, product);
    // Without a zone the model stays null too, so `IsForSale` and `IsPacked` are both false and
    // the step ends without guiding anyone.
    if (!_zone)
        return;
    _position = _zone->MyPosition();
    _model = FirstWith(GetInLocation<IStoreUpgradeInfo>().ProductZoneModels(), &IProductZoneModel::MyProduct, product);
}

void ZoneStepBase::FindPlace(MineralResourceType resource) {
    const auto& production = GetInLocation<IProductionManagerInfo>();
    const IResourceSource* mine = FirstWith(production.AllMines(), &IResourceSource::ResourceType, resource);
    if (!mine)
        return;
    _position = mine->MyPosition();
    _model = FirstWith(production.AllMineViewModels(), &IResourceSourceViewModel::ResourceType, resource);
}

UpgradeWidgetBase& ZoneStepBase::FindWidget() const {
    const SceneObject& layer = Get<ITutorGameplayScreen>().WidgetLayer_3().Object();
    for (UpgradeWidgetBase* widget : layer.FindAllInChildren<UpgradeWidgetBase>())
        if (widget->Zone() == _model)
            return *widget;
    throw std::logic_error{_model->Title() + " has no panel"};
}

bool ZoneStepBase::IsForSale() const { return _model && _model->CurrentLevel() < _goalLevel && !_model->IsMaxLevel(); }

// Reads the model unchecked, so `IsForSale` has to be asked first, as `CanBuy` and the purchase
// loop do.
int ZoneStepBase::Price() const { return _model->IsOpened() ? _model->UpgradeCost() : _model->BuyCost(); }

Task<> ZoneStepBase::GuideAsync(CancellationToken token) {
    TutorialStage& stage = Stage();

    // In a later location the zone may still be in its box, and then it has no panel yet.
    co_await UnpackAsync(_lesson.leadIn, token);
    // A tapped box no longer counts as packed while it is still opening, so the end of the opening
    // needs a wait of its own.
    if (_zone && _zone->IsStartOpeningProcess())
        co_await WaitUntil([this] { return !_zone->IsStartOpeningProcess(); }, token);

    stage.Clear();
    co_await stage.FlyToAsync(_position, token);
    // Coins may have been spent, or the purchase made, during the flight. Returning hands control
    // to `PurchaseAsync`, which finishes or restores play and tries again.
    if (!CanBuy())
        co_return;
    stage.CloseWindows();

    // The lessons differ here: the wood mine pauses 0 times for an open panel and once after a
    // tap, the iron mine once and twice.
    int unfoldPauses = _lesson.unfoldPausesWhenOpen;
    if (!IsMenuShown()) {
        stage.Clear();
        stage.PointAtWorld([this] { return _position; });
        // `IsClear` gets no exception here, so the zone's own menu ends the wait when the tap
        // opens it. Another window ends it as well, and `isOver` below then finds no menu and
        // gives the attempt up.
        co_await stage.WaitForPlayerAsync(_lesson.leadIn, [&] { return !CanBuy() || !stage.IsClear(); }, token);
        unfoldPauses = _lesson.unfoldPausesAfterTap;
    }

    // A second tap would shut the panel again, so touches wait until the hand is on its button.
    stage.BlockTouches();
    for (int i = 0; i < unfoldPauses; ++i)
        co_await Delay(PANEL_SECONDS, token);
    const auto isOver = [this] { return !CanBuy() || !IsMenuShown(); };
    if (isOver())
        co_return;

    const UpgradeWidgetBase& widget = FindWidget();
    const Transform& button = _model->IsOpened() ? widget.BuyUpgButtonTransform() : widget.OpenButtonTransform();
    stage.Lift(widget.GetTransform());
    co_await Delay(PANEL_SECONDS, token);
    if (isOver())
        co_return;
    stage.PointAtScreen([&button] { return button.Position(); }, {0, -100});
    co_await stage.WaitForPlayerAsync(0, isOver, token);
}

bool ZoneStepBase::IsMenuShown() const { return _model->MenuState() == UpgradeZoneState::ShowMenu; }

bool ZoneStepBase::IsPacked() const {
    return _zone && _zone->CurrentLevel() > 0 && !_zone->IsOpenViewProcessCompleted() &&
           !_zone->IsStartOpeningProcess();
}

Task<> ZoneStepBase::UnpackAsync(float leadIn, CancellationToken token) const {
    // The very first lesson has the screen to itself.
    const bool isHideOtherScreens = _lesson.goal == Goal::Unpack;
    // The own model is passed as the exception, so that this zone's open menu does not make
    // `LeadToAsync` clear the stage and fly again.
    return LeadToAsync([this] { return _position; }, leadIn, [this] { return !IsPacked(); }, std::move(token), _model,
                       isHideOtherScreens);
}

} // namespace fenceline
