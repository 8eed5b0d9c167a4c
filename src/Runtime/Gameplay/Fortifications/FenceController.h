/*
 * Declares the fence as one component with several faces: a target for zombies, a shelter for
 * survivors, a health source for the HUD and a record for saving. They all read the same health
 * component, so they can't disagree about whether it stands. Loaded data is only parked by SetData
 * and takes effect when SetBaseMaxHP runs, so loading has to come first.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"
#include "Runtime/Gameplay/BattleField/Targeting/IMainTarget.h"
#include "Runtime/Gameplay/Fortifications/FenceCriticalHpViewController.h"
#include "Runtime/Gameplay/Fortifications/IFence.h"
#include "Runtime/Gameplay/Fortifications/IFortification.h"
#include "Runtime/Services/SaveLoad/DataServices/DataWorkers.h"

#include <optional>

namespace fenceline {

class FenceView;
class GateController;
class IGlobalBoosterService;
class IUpgradeItemService;
struct UpgradeItemBase;

/// The wall that the zombies must bring down. Its object also carries a `FenceView` and a box collider, and has a
/// `GateController` somewhere below.
class FenceController final : public Component,
                              public IFence,
                              public IFenceViewModel,
                              public IFenceDataWorker,
                              public IFortification,
                              public IMainTarget,
                              public IDamageable {
public:
    void Init(IObjectResolver& resolver);
    // Ends the period, begun by Init, in which the fence reports itself as ready for
    // synchronization.
    void Clear() { _isActiveSynchronization = false; }

    const HealthComponent& Health() const { return _hp; }
    bool IsAlive() const override { return _hp.IsAlive(); }
    // Lags behind the loss of health: both conditions hold only after the view has reported the
    // end of the sinking.
    bool IsFullDestruction() const override { return !IsAlive() && _isDestructionProcessCompleted; }
    void ActivateGate() override;
    void SetBaseMaxHP(float fenceStartHP) override;

    Vector3 MyPosition() const override;
    // Attackers aim at the fence's own position; there is no separate front point.
    Vector3 AttackPosition() const override { return MyPosition(); }
    void ApplyDamage(float damage, const Vector3& hitPoint) override;
    // The extra number is ignored, so both overloads do the same damage.
    void ApplyDamage(float damage, const Vector3& hitPoint, float) override { ApplyDamage(damage, hitPoint); }

    bool IsActiveSynchronization() const override { return _isActiveSynchronization; }
    FenceData GetData() const override { return {_hp.Value()}; }
    void SetData(const FenceData& data) override { _savedHp = data.CurrentHp; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    float BoostedMaxHP() const;
    void OnChangeHp(HealthChange change);
    void ShowHp(const HealthChange& change);
    void OnUpgrade(IUpgradeItemService& service, const UpgradeItemBase& item);
    Task<> ApplyBonusAsync(CancellationToken token);

    // Both this and the gate are looked up in OnCreate, are null before it, and aren't owned here.
    FenceView* _view = nullptr;
    GateController* _gate = nullptr;
    IGlobalBoosterService* _globalBoosterService = nullptr;

    HealthComponent _hp{100}; ///< The battle sets the real maximum.
    // Optional because it needs the resolver, which arrives only with Init.
    std::optional<FenceCriticalHpViewController> _criticalHpViewController;
    // Supplies the token for the delayed bonus task.
    CancellationSource _healCts;
    float _startHp = 0; ///< The maximum before bonuses.
    // Anything above 0 replaces the full health that SetBaseMaxHP would otherwise give.
    float _savedHp = 0;
    bool _isDestructionProcessCompleted = false;
    bool _isActiveSynchronization = false;
};

} // namespace fenceline
