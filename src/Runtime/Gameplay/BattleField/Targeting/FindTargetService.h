#pragma once

#include "Engine/Scene/Handle.h"
#include "Runtime/Gameplay/BattleField/Targeting/IFindTargetService.h"
#include <boost/intrusive/list.hpp>
#include <unordered_map>

namespace fenceline {

class CustomDI;
class IEnemyWorldTargetInfo;
class ISurvivorWorldTargetInfo;

/// Who hunts whom, on one side. Every operation takes constant time on average, however large the horde: the claims
/// of the dead are dropped when someone asks about their target, not by sweeping them all.
class TargetClaims {
public:
    void Add(IHunter& hunter, ITarget& target);
    void Remove(const IHunter& hunter);
    /// By a living hunter, and in the present life of both.
    bool IsHeld(const ITarget& target);
    void Clear();

private:
    struct Claim : boost::intrusive::list_base_hook<boost::intrusive::link_mode<boost::intrusive::auto_unlink>> {
        Handle<IHunter> hunter;
        Handle<ITarget> target;
    };
    using ClaimList = boost::intrusive::list<Claim, boost::intrusive::constant_time_size<false>>;

    // Only looked up, never walked. Fighters are pooled, so the keys come round again and the maps stop growing.
    std::unordered_map<const ITarget*, ClaimList> _byTarget;
    std::unordered_map<const IHunter*, Claim> _byHunter;
};

class FindTargetService final : public IFindTargetService, public IDisposable {
public:
    explicit FindTargetService(CustomDI& diContainer) : _diContainer(diContainer) {}

    void ResetTarget(IHunter& hunter) override;
    ITarget* TryFindNextTarget(IHunter& hunter, UnitType findTargetType) override;
    ITarget* TryFindNextTargetByDetectRadius(IHunter& hunter, UnitType findTargetType, float detectRadius) override;
    void Dispose() override;

private:
    bool TryResolveSpawners();
    TargetClaims& ClaimsOf(const IHunter& hunter);

    CustomDI& _diContainer;
    ISurvivorWorldTargetInfo* _survivorTargetInfo = nullptr;
    IEnemyWorldTargetInfo* _enemyTargetInfo = nullptr;
    TargetClaims _humanTargets;
    TargetClaims _evilTargets;
};

} // namespace fenceline
