/*
 * Decides what a zombie notices and where it walks next. The area checks share one ground-plane
 * test against the map's navigation settings, while the distances come from the unit's config. The
 * two point pickers are coroutines that wait between looks at the engine, so the zombie may have
 * moved or left the ground by the time they resume.
 */
#include "Runtime/Gameplay/Characters/Zombie.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Runtime/Data/Configs/ZombieUnitConfig.h"
#include "Runtime/Gameplay/BattleField/BattleFieldNavigationSettings.h"
#include "Runtime/Gameplay/BattleField/Targeting/IMainTarget.h"
#include "Runtime/Gameplay/Characters/Components/UnitEngine.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

using namespace Vector3Extensions;

namespace {

constexpr int MAIN_TARGET_TRIES = 5;
/// How far in front of the fence's attack position zombies aim.
constexpr float FENCE_GAP = 0.2f;
/// Nearer to the fence than this, a zombie goes straight ahead.
constexpr float STRAIGHT_AHEAD_DEPTH = 3;
constexpr float SIDEWAYS_DRIFT = 2;

/// On the ground plane, edges excluded.
bool IsInside(const Vector3& point, const Bounds& area, float scale) {
    // Extents are half sizes: with a centre of 0, an extent of 5 and a scale of 2, x must lie
    // strictly between -10 and 10.
    return std::abs(point.x - area.center.x) < area.extents.x * scale &&
           std::abs(point.z - area.center.z) < area.extents.z * scale;
}

} // namespace

float Zombie::DetectTargetDistance() const { return _warriorConfig.DetectTargetDistance; }

float Zombie::ResetTargetTime() const { return _warriorConfig.ResetTargetTime; }

float Zombie::TargetSurroundingRadius() const { return _warriorConfig.TargetSurroundingRadius; }

bool Zombie::IsDetectHumanTarget() {
    const ITarget* target = TryFindNextTarget(*this, UnitType::Human, DetectTargetDistance());
    // The search can come back empty, so the null test has to precede both uses of the position.
    // The distance is compared squared, against a squared limit.
    return target && IsTargetInAttackArea(target->MyPosition()) &&
           GetSqrDistanceXZ(target->MyPosition(), MyPosition()) <= SqTargetDetectDistance();
}

bool Zombie::IsTargetInAttackArea(const Vector3& targetPosition) const {
    return IsInside(targetPosition, _map->NavigationAreaSettings().AttackArea, 2);
}

bool Zombie::IsInHabitatArea() const { return IsInside(MyPosition(), _map->NavigationAreaSettings().HabitatArea, 1); }

Task<Vector3> Zombie::GetRandomPointNearMainTargetAsync(CancellationToken token) {
    // Only looks that find the zombie on the ground count towards the five, so time in the air
    // prolongs the wait.
    for (int tries = 0; tries < MAIN_TARGET_TRIES; tries += _engine->IsOnGround() ? 1 : 0)
        co_await Delay(POLL_INTERVAL, token);

    const Vector3 center = _mainTarget->AttackPosition();
    float x = MyPosition().x;
    if (GetDistanceZ(MyPosition(), _mainTarget->MyPosition()) >= STRAIGHT_AHEAD_DEPTH) {
        const float halfWidth = _map->NavigationAreaSettings().HabitatArea.extents.x;
        x = Random().Range(x - SIDEWAYS_DRIFT, x + SIDEWAYS_DRIFT);
        // With a centre of 0, a half width of 4 and a zombie at x 3.5, the drift yields 1.5 to
        // 5.5, and whatever exceeds 4 becomes 4.
        x = std::clamp(x, center.x - halfWidth, center.x + halfWidth);
    }
    co_return Vector3{x, center.y, center.z + FENCE_GAP};
}

Task<Vector3> Zombie::GetRandomPointInHumanAreaAsync(CancellationToken token) {
    const Bounds area = _map->NavigationAreaSettings().HumanArea;
    while (_engine->IsOnGround()) {
        co_await Delay(POLL_INTERVAL, token);
        const Vector3 point{Random().Range(area.Min().x, area.Max().x), MyPosition().y,
                            Random().Range(area.Min().z, area.Max().z)};
        // Ground contact is tested again because it may have been lost during the wait.
        if (_engine->IsOnGround() && _engine->IsPointFree(point, _path))
            co_return point;
    }
    // Reached once the zombie is off the ground; the caller can't tell this fallback from a picked
    // point.
    co_return MyPosition();
}

} // namespace fenceline
