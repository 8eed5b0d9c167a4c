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

#include <ranges>
#include <tuple>

namespace fenceline {

void ResourceSourceBase::OnCreate() {
    UpgradableZoneBase::OnCreate();
    _obstacle = &Object().GetComponent<NavObstacle>();
    _obstacle->SetEnabled(false);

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

    const bool isGift = data.Level <= 0 && _authored.isOpenFromStartGame;
    SetCurrentLevel(isGift ? 1 : std::min(data.Level, MaxLevelUp()));
    if (isGift || data.IsOpened) {
        _state = ResourceSourceState::Opened;
        _view->Open();
        _obstacle->SetEnabled(true);
    }

    auto& binder = resolver.Resolve<IUIBinder>();
    binder.BindMineWithWidget(*this);
    binder.BindMineWithWidgetAlert(*this);
    UpdateState();
}

MineData ResourceSourceBase::GetStateData() const { return {.Level = CurrentLevel(), .IsOpened = IsOpened()}; }

bool ResourceSourceBase::IsBeside(int point) const {
    constexpr float ACROSS = 0.9f; ///< Of the radius: two points on either side.
    return std::abs(_workPoints[point].place->Position().x - MyPosition().x) >= ACROSS * MineRadius();
}

bool ResourceSourceBase::IsApart(int point) const {
    const auto isHeld = [&](int offset) { return _workPoints[(point + offset) % WORK_POINT_COUNT].holder != nullptr; };
    return !isHeld(1) && !isHeld(WORK_POINT_COUNT - 1);
}

Vector3 ResourceSourceBase::GetNearFreePoint(IMiner& miner) {
    if (const auto held = std::ranges::find(_workPoints, &miner, &WorkPoint::holder); held != _workPoints.end())
        return held->place->Position();

    // The camera looks down the yard, so a miner at work beside the heap holds its ring up clear of the mine's badge
    // and of the row in front, and one point apart from the next miner clear of that one's ring. Of those, the side
    // toward the middle of the yard keeps it on a narrow screen, and the rear keeps it low.
    const auto rank = [&](int point) {
        const Vector3 place = _workPoints[point].place->Position();
        const float distance = SqrLength(place - miner.MyPosition());
        if (_workPoints[point].holder)
            return std::tuple{3, true, true, 0.0f};
        if (!IsApart(point))
            return std::tuple{2, false, false, distance};
        if (!IsBeside(point))
            return std::tuple{1, false, false, distance};
        return std::tuple{0, std::abs(place.x) > std::abs(MyPosition().x) + 0.01f, place.z > MyPosition().z, distance};
    };
    WorkPoint& nearest = _workPoints[*std::ranges::min_element(std::views::iota(0, WORK_POINT_COUNT), {}, rank)];
    if (nearest.holder)
        return MyPosition();
    nearest.holder = &miner;
    return nearest.place->Position();
}

void ResourceSourceBase::ReleaseNearFreePoint(IMiner& miner) {
    if (const auto held = std::ranges::find(_workPoints, &miner, &WorkPoint::holder); held != _workPoints.end())
        held->holder = nullptr;
}

Task<> ResourceSourceBase::ResourceMiningAsync(IMiner& miner, CancellationToken token) {
    ++_mineProcessCount;
    const ScopeGuard leave{[this] { --_mineProcessCount; }};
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
    const int levelsPerStar = std::min(Stats().LevelViewThreshold, MaxLevelUp());
    return levelsPerStar == 0 ? 0 : MaxLevelUp() / levelsPerStar;
}

void ResourceSourceBase::UpdateState() {
    ChangeStateEvent.Raise(*this);
    UpdateAlert();
}

void ResourceSourceBase::ActiveZoneMainView() {
    _state = ResourceSourceState::Opened;
    _view->OpenWithAnimation();
    _obstacle->SetEnabled(true);
    OnOpenEvent.Raise(*this);
}

void ResourceSourceBase::SetLevel(int nextLevel) {
    SetCurrentLevel(std::min(nextLevel, MaxLevelUp()));
    LevelUpEvent.Raise(*this);
    LevelUpModelEvent.Raise(*this);
}

const ResourceSourceInfoConfig::Stats& ResourceSourceBase::Info() const {
    return _authored.infoConfigCollection->Get(ResourceType());
}

const ResourceSourceStatsConfig::Stats& ResourceSourceBase::Stats() const {
    return _authored.statsConfigCollection->Get(ResourceType());
}

} // namespace fenceline
