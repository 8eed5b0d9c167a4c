/*
 * Holds what the skill zones share: the mark that is moved and coloured during aiming, the test of
 * where a skill may be used, the damage, and the return to the pool. `Init` prepares a zone,
 * `Follow` moves and shows it, and `TryActive` either starts the strike or takes the zone back.
 * After a strike has started, the subclass must call `Reclaim` itself.
 */
#include "Runtime/Gameplay/SkillSystem/Zones/WorldSkillZoneBase.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Data/Configs/SkillZoneViewConfig.h"
#include "Runtime/Gameplay/BattleField/BattleFieldNavigationSettings.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/SkillSystem/SkillItemBase.h"
#include "Runtime/Util/GameStatsCalculator.h"

namespace fenceline {

bool WorldSkillZoneBase::TryActive() {
    if (!IsInSkillArea()) {
        Reclaim();
        return false;
    }
    // Hidden before the strike starts, since `Activate` may already have returned the zone to the
    // pool when it ends.
    SetEnableZoneView(false);
    Activate();
    return true;
}

void WorldSkillZoneBase::Reclaim() {
    SetEnableZoneView(false);
    GetTransform().SetPosition(_startPos);
    ReturnToPool();
}

bool WorldSkillZoneBase::IsCanUse(const Bounds& area) const {
    // Only the zone's centre is tested, so the mark may stick out over the edge. Extents are half
    // sizes: about a centre of 2 with an extent of 5, 6.9 passes and 7 doesn't.
    const Vector3 offset = glm::abs(GetTransform().Position() - area.center);
    return offset.x < area.extents.x && offset.z < area.extents.z;
}

float WorldSkillZoneBase::CalculateDamage(const SkillItemBase& item) const {
    return GameStatsCalculator::CalculateSkillDamage(item.BaseDamage, item.GrowthRatio,
                                                     _enemySpawner->CurrentWaveIndex());
}

void WorldSkillZoneBase::SetEnableZoneView(bool isEnabled) const { _view.zoneView->SetEnabled(isEnabled); }

void WorldSkillZoneBase::SetZoneColor(Color color) const { _view.zoneView->SetTint(color); }

void WorldSkillZoneBase::Init(IObjectResolver& resolver, const Vector3& createPoint, Vector2 size) {
    _resolver = &resolver;
    _map = resolver.Resolve<CustomDI>().Resolve<IMapController>();
    _enemySpawner = resolver.Resolve<CustomDI>().Resolve<IEnemySpawner>();
    _startPos = createPoint;
    _view.zoneView->GetTransform().SetLocalScale({size.x, 1, size.y});
    SetEnableZoneView(false);
}

void WorldSkillZoneBase::Follow(Vector3 nextPos, float movementSpeed, bool staysOnCenterLine) const {
    constexpr float SNAP_DISTANCE = 1;
    Vector3 position = GetTransform().Position();
    // After a jump both positions are equal, so the easing below changes nothing. At 0.6 away, a
    // speed of 5 and a frame of 0.02 seconds close a tenth of the gap, 0.06.
    if (glm::distance(position, nextPos) > SNAP_DISTANCE) {
        nextPos.y = 0;
        position = nextPos;
    }
    position = Lerp(position, nextPos, Time::DeltaTime() * movementSpeed);
    GetTransform().SetPosition({staysOnCenterLine ? 0 : position.x, position.y, position.z});

    SetEnableZoneView(true);
    // Comes after the move, because the test reads the new position.
    SetZoneColor(IsInSkillArea() ? _view.viewConfig->EnableColor : _view.viewConfig->DisableColor);
}

bool WorldSkillZoneBase::IsInSkillArea() const { return IsCanUse(_map->NavigationAreaSettings().UseSkillZoneArea); }

} // namespace fenceline
