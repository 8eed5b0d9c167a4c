/*
 * Chooses targets for the fighters of both sides and spreads comrades over different ones. A
 * search walks the other side's live list, reached through CustomDI, and records its choice in the
 * TargetClaims of the hunter's side, where later searches by comrades see it as held. Each claim
 * is stored under its hunter and linked into its target's list, so it can be found from either
 * end.
 */
#include "Runtime/Gameplay/BattleField/Targeting/FindTargetService.h"

#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/BattleField/BattleFieldNavigationSettings.h"
#include "Runtime/Gameplay/BattleField/Targeting/IEnemyWorldTargetInfo.h"
#include "Runtime/Gameplay/BattleField/Targeting/ISurvivorWorldTargetInfo.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"
#include "Runtime/Gameplay/Map/IMapController.h"

namespace fenceline {

namespace {

constexpr float ANY_DISTANCE = std::numeric_limits<float>::infinity();

/// The attack area at twice its width, edges excluded. Without a map it has no limits.
class Battlefield {
public:
    explicit Battlefield(const IMapController* map)
        : _area(map ? map->NavigationAreaSettings().AttackArea : Bounds{{}, Vector3{ANY_DISTANCE}}) {
        _area.extents.x *= 2;
    }

    // Height plays no part; only x and z are compared.
    bool Contains(const Vector3& point) const {
        const Vector3 min = _area.Min();
        const Vector3 max = _area.Max();
        return point.x > min.x && point.x < max.x && point.z > min.z && point.z < max.z;
    }

private:
    Bounds _area;
};

struct Choice {
    ITarget* target = nullptr;
    float distance = ANY_DISTANCE;
};

} // namespace

void TargetClaims::Add(IHunter& hunter, ITarget& target) {
    Claim& claim = _byHunter[&hunter];
    // A hunter has one claim, used again for each new target, and it must leave the old target's
    // list before it can join another. The links survive rehashing because the map never moves its
    // elements.
    claim.unlink();
    claim.hunter = &hunter;
    claim.target = &target;
    _byTarget[&target].push_front(claim);
}

void TargetClaims::Remove(const IHunter& hunter) {
    if (const auto found = _byHunter.find(&hunter); found != _byHunter.end())
        found->second.unlink();
}

bool TargetClaims::IsHeld(const ITarget& target) {
    const auto found = _byTarget.find(&target);
    if (found == _byTarget.end())
        return false;
    // Stale claims are dropped from the front until a valid one turns up, so each is paid for
    // once. They only leave the list; their storage stays in _byHunter for the hunter's next
    // claim.
    for (ClaimList& claims = found->second; !claims.empty(); claims.pop_front())
        if (const Claim& claim = claims.front(); claim.target && claim.hunter && claim.hunter->IsAlive())
            return true;
    return false;
}

void TargetClaims::Clear() {
    _byHunter.clear();
    _byTarget.clear();
}

void FindTargetService::ResetTarget(IHunter& hunter) { ClaimsOf(hunter).Remove(hunter); }

ITarget* FindTargetService::TryFindNextTarget(IHunter& hunter, UnitType findTargetType) {
    return TryFindNextTargetByDetectRadius(hunter, findTargetType, ANY_DISTANCE);
}

ITarget* FindTargetService::TryFindNextTargetByDetectRadius(IHunter& hunter, UnitType findTargetType,
                                                            float detectRadius) {
    if (!TryResolveSpawners())
        return nullptr;
    TargetClaims& claims = ClaimsOf(hunter);
    // Given up first, so that the hunter's own former target counts as free and can be chosen
    // again. If nothing is found, it holds no claim.
    claims.Remove(hunter);

    const Battlefield battlefield{_diContainer.Resolve<IMapController>()};
    const float depth = hunter.MyPosition().z;
    Choice nearest;
    Choice nearestFree;
    for (ITarget* candidate : findTargetType == UnitType::Evil ? _enemyTargetInfo->ZombieTargets()
                                                               : _survivorTargetInfo->SurvivorTargets()) {
        const Vector3 position = candidate->MyPosition();
        const float distance = std::abs(position.z - depth);
        // The nearest of all is never farther than the nearest free one, so a candidate that fails
        // the distance test can improve neither. On a tie the earlier in the list wins.
        if (distance >= nearestFree.distance || !battlefield.Contains(position) || !candidate->IsAlive())
            continue;
        if (distance < nearest.distance)
            nearest = {candidate, distance};
        if (distance <= detectRadius && !claims.IsHeld(*candidate))
            nearestFree = {candidate, distance};
    }

    // With a radius of 5, a held target at 3 and free ones at 4 and 9, the answer is the one at 4.
    // Without that one it is the held target at 3, which is then shared, since 9 is beyond the
    // radius.
    ITarget* target = nearestFree.target ? nearestFree.target : nearest.target;
    if (target)
        claims.Add(hunter, *target);
    return target;
}

void FindTargetService::Dispose() {
    _humanTargets.Clear();
    _evilTargets.Clear();
}

bool FindTargetService::TryResolveSpawners() {
    // Only a found list is kept; a missing one is looked up again on the next search.
    if (!_survivorTargetInfo)
        _survivorTargetInfo = _diContainer.Resolve<ISurvivorWorldTargetInfo>();
    if (!_enemyTargetInfo)
        _enemyTargetInfo = _diContainer.Resolve<IEnemyWorldTargetInfo>();
    return _survivorTargetInfo && _enemyTargetInfo;
}

TargetClaims& FindTargetService::ClaimsOf(const IHunter& hunter) {
    // Kept apart by the hunter's side, so a claim never hides a target from the other side.
    return hunter.MyType() == UnitType::Human ? _humanTargets : _evilTargets;
}

} // namespace fenceline
