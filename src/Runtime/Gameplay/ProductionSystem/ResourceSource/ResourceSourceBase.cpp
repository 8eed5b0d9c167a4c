/*
 * Runs one mine from restoring its save to handing out units. OnCreate lays out the work points,
 * then Init restores the level and the opened state and binds the widgets. A miner takes a point
 * with GetNearFreePoint, mines through ResourceMiningAsync and gives the point back with
 * ReleaseNearFreePoint; mining itself doesn't free it. Opening and upgrading go through
 * ActiveZoneMainView and SetLevel, which change the state before they raise events.
 */
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"

#include "Engine/Core/ScopeGuard.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Persistent/LocationData.h"
#include "Runtime/Gameplay/Characters/IMiner.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/View/ResourceSourceView.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Util/GameStatsCalculator.h"
#include "Runtime/Util/MathUtility.h"

#include <limits>

namespace fenceline {

void ResourceSourceBase::OnCreate() {
    UpgradableZoneBase::OnCreate();
    _obstacle = &Object().GetComponent<NavObstacle>();
    _obstacle->SetEnabled(false);

    // With i at 0 the name is WORK_POINT_1. The position call then raises i, so it must stay after
    // the name.
    for (int i = 0; WorkPoint & point : _workPoints) {
        point.place = &Object().AddChild(fmt::format("WORK_POINT_{}", i + 1)).GetTransform();
        point.place->SetPosition(
            MathUtility::GetCirclePosition2D(MyPosition(), 2 * PI, WORK_POINT_COUNT, i++, MineRadius()));
    }
}

Collider& ResourceSourceBase::GetCollider() { return Object().GetInChildren<Collider>(); }

void ResourceSourceBase::Init(IObjectResolver& resolver, const MineData& data) {
    InitUpgradeZone(resolver);
    _view = &Object().GetComponent<ResourceSourceView>();
    _view->Init(resolver);

    // A mine that is open from the start and has no saved level begins at level 1, whatever
    // data.IsOpened says. Otherwise the saved level is capped: 12 with a maximum of 10 becomes 10.
    const bool isGift = data.Level <= 0 && _authored.isOpenFromStartGame;
    SetCurrentLevel(isGift ? 1 : std::min(data.Level, MaxLevelUp()));
    if (isGift || data.IsOpened) {
        _state = ResourceSourceState::Opened;
        _view->Open();
        _obstacle->SetEnabled(true);
    }

    auto& binder = resolver.Resolve<IUIBinder>();
    // Bound once level and state are in place, because a widget such as OpenResourceSourceWidget
    // draws from the model in its own Init.
    binder.BindMineWithWidget(*this);
    binder.BindMineWithWidgetAlert(*this);
    UpdateState();
}

MineData ResourceSourceBase::GetStateData() const { return {.Level = CurrentLevel(), .IsOpened = IsOpened()}; }

Vector3 ResourceSourceBase::GetNearFreePoint(IMiner& miner) {
    if (const auto held = std::ranges::find(_workPoints, &miner, &WorkPoint::holder); held != _workPoints.end())
        return held->place->Position();

    // Of equally near points, the first in the ring.
    const auto nearest = std::ranges::min_element(_workPoints, {}, [&](const WorkPoint& point) {
        // A held point counts as infinitely far, so it wins only when all 13 are held. A
        // fourteenth miner then gets the mine's own position.
        return point.holder ? std::numeric_limits<float>::infinity()
                            : SqrLength(point.place->Position() - miner.MyPosition());
    });
    if (nearest->holder)
        return MyPosition();
    nearest->holder = &miner;
    return nearest->place->Position();
}

void ResourceSourceBase::ReleaseNearFreePoint(IMiner& miner) {
    // A miner that holds no point, such as one sent to the mine's own position, changes nothing
    // here.
    if (const auto held = std::ranges::find(_workPoints, &miner, &WorkPoint::holder); held != _workPoints.end())
        held->holder = nullptr;
}

Task<> ResourceSourceBase::ResourceMiningAsync(IMiner& miner, CancellationToken token) {
    ++_mineProcessCount;
    // The count drops on every way out, also when the wait throws; in that case AddResource is
    // skipped and no unit is given.
    const ScopeGuard leave{[this] { --_mineProcessCount; }};
    // The time is worked out once, before the wait, so a level gained meanwhile counts only from
    // the next unit.
    co_await miner.WaitWorkProcess(miner.CalculateTimeWithBoosters(CraftTime()), token);
    miner.AddResource(ResourceType());
}

void ResourceSourceBase::MineInteract(IMiner&) { _view->PlayInteractAnim(); }

int ResourceSourceBase::UpgradeCost() const {
    const auto& stats = Stats();
    return GameStatsCalculator::CalculateUpgradePrice(stats.BaseUpgradePrice, stats.BaseValueCoff, stats.GrowthRatio,
                                                      CurrentLevel());
}

float ResourceSourceBase::CraftTime() const {
    return GameStatsCalculator::CalculateCraftTime(Stats().BaseCraftTime, CurrentLevel(), MaxLevelUp());
}

int ResourceSourceBase::ProgressStarCount() const {
    // Capping the step leaves one star for a low maximum: a threshold of 25 gives 60 / 25 = 2
    // stars for a maximum of 60, and 20 / 20 = 1 for a maximum of 20. A step of 0 gives no stars,
    // which avoids dividing by zero.
    const int levelsPerStar = std::min(Stats().LevelViewThreshold, MaxLevelUp());
    return levelsPerStar == 0 ? 0 : MaxLevelUp() / levelsPerStar;
}

void ResourceSourceBase::UpdateState() {
    ChangeStateEvent.Raise(*this);
    UpdateAlert();
}

void ResourceSourceBase::ActiveZoneMainView() {
    // Set before OnOpenEvent, so that a listener asking IsOpened or IsMineOpened gets true.
    _state = ResourceSourceState::Opened;
    _view->OpenWithAnimation();
    _obstacle->SetEnabled(true);
    OnOpenEvent.Raise(*this);
}

void ResourceSourceBase::SetLevel(int nextLevel) {
    // Stored first, so listeners of both events read the new level. ProductionManager passes
    // LevelUpEvent on to the rest of the location.
    SetCurrentLevel(std::min(nextLevel, MaxLevelUp()));
    LevelUpEvent.Raise(*this);
    LevelUpModelEvent.Raise(*this);
}

const ResourceSourceInfoConfig::Stats& ResourceSourceBase::Info() const {
    // The key is a virtual call that is still abstract in this class, so neither this nor Stats
    // may be used from its constructor.
    return _authored.infoConfigCollection->Get(ResourceType());
}

const ResourceSourceStatsConfig::Stats& ResourceSourceBase::Stats() const {
    return _authored.statsConfigCollection->Get(ResourceType());
}

} // namespace fenceline
