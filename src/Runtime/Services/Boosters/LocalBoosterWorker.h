#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Services/Boosters/ILocalBoosterService.h"
#include "Runtime/Services/Boosters/ILocalBoosterViewModel.h"

#include <utility>
#include <vector>

namespace fenceline {

class IUIBinder;
struct BoostersConfig;
struct LocalBuster;

/// Runs the speed-up's cycle: ready, active, restoring. It isn't saved, so every location starts with it ready.
class LocalBoosterWorker final : public Owner,
                                 public ILocalBoosterService,
                                 public ILocalBoosterViewModel,
                                 public IDisposable {
public:
    LocalBoosterWorker(const BoostersConfig& config, IUIBinder& uiBinder) : _config(config), _uiBinder(uiBinder) {}

    void Init() override;
    void Dispose() override;

    float GetBoosterValue(LocalBoosterType boosterType) const override;
    float GetDuration(LocalBoosterType boosterType) const;
    void Register(ILocalBoosterEntity& entity) override;
    void Unregister(ILocalBoosterEntity& entity) override;

    LocalBoosterState State() const override { return _myCurrentState; }
    float ActivateTimer() const override { return _activateTimer; }
    float CooldownTimer() const override { return _cooldownTimer; }
    float ActiveProgress() const override { return _activeProgress; }
    float RestoreProgress() const override { return _restoreProgress; }
    float WorkTime() const override;
    bool IsFullRestore() const override { return _myCurrentState == LocalBoosterState::Sleep; }
    const std::string& Title() const override;
    bool TryActivate() override;

private:
    const LocalBuster& GetBooster(LocalBoosterType type) const;
    /// A copy, as an entity may come or go while the others are being told.
    std::vector<ILocalBoosterEntity*> Entities() const;
    std::vector<ILocalBoosterEntity*>& EntitiesOf(LocalBoosterType type);

    Task<> UpdateAsync(CancellationToken token);
    void UpdateActive();
    void UpdateRestore();

    const BoostersConfig& _config;
    IUIBinder& _uiBinder;
    /// In the order in which each type was first registered, which is the order in which they are boosted.
    std::vector<std::pair<LocalBoosterType, std::vector<ILocalBoosterEntity*>>> _boostEntity;
    CancellationSource _processCts;
    LocalBoosterState _myCurrentState = LocalBoosterState::Sleep;
    float _activateTimer = 0;
    float _cooldownTimer = 0;
    float _activeProgress = 0;
    float _restoreProgress = 0;
};

} // namespace fenceline
