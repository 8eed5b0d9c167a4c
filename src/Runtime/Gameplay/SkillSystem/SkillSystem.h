/*
 * Declares the one object behind several faces of the skills: the system that is started and
 * cleared, the view model for the buttons, the saved-data worker and the tutorial's switch. They
 * share the state, the timer and the skip count below. Init has to come before Run, because it
 * sets the config that the rest reads.
 */
#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Gameplay/SkillSystem/ISkillSystem.h"
#include "Runtime/Gameplay/SkillSystem/Workers/SkillWorkerBase.h"
#include "Runtime/Services/SaveLoad/DataServices/DataWorkers.h"

namespace fenceline {

class IConfigService;
class IGlobalBoosterService;
class ILocationDataService;
class IPopupManager;
class IStatsService;
class ITutorialService;
class IUIBinder;
class IUpgradeItemService;
class SkillWorkerFactory;
struct SkillSystemConfig;
struct UpgradeItemBase;

class SkillSystem final : public ISkillSystem,
                          public ISkillSystemDataWorker,
                          public ISkillSystemViewModel,
                          public ITutorialSkillSystem,
                          public Owner,
                          public IDisposable {
public:
    SkillSystem(IConfigService& configService, ILocationDataService& locationDataService, IUIBinder& uiBinder,
                SkillWorkerFactory& workerFactory, ITutorialService& tutorialService, IStatsService& statsService,
                IPopupManager& popupManager, IUpgradeItemService& upgradeItemService,
                IGlobalBoosterService& globalBoosterService);

    void Init() override;
    void Run() override;
    void Clear() override;
    // Disposal is the same as Clear, which therefore has to cope with being called when there is
    // no worker.
    void Dispose() override { Clear(); }

    SkillWorkState State() const override { return _state; }
    SkillType TargetRestoreSkill() const override { return _targetRestoreSkill; }
    SkillType TargetUseSkill() const override { return _targetUseSkill; }
    float RestoreProgress() const override { return _restoreProgress; }
    bool IsCanShow() const override { return _isCanShow; }
    bool IsCanSkipCooldown() const override;
    int SkipCooldownCost() const override;
    std::vector<SkillViewData> GetSkillData() const override;
    void TryUseSkill(SkillType type) override;
    void TrySkipCooldown() override;
    void TryShowSkillsView() override;

    bool IsActiveSynchronization() const override { return _isActiveSynchronization; }
    // Only the skip count is saved; the state and the remaining cooldown are not.
    SkillData GetData() const override { return {_currentSkipCount}; }
    void SetData(const SkillData& data) override { _currentSkipCount = data.SkipCooldownCount; }

private:
    Task<> StartProcessAsync(CancellationToken token);
    // Waits a frame, then asks the booster service for the cooldown's length. Started by Run and
    // by each cooldown upgrade.
    Task<> TryRecalculateCooldownAsync();
    void CountDown();
    /// The skip's price changes colour with the balance.
    void OnChangeCurrency() { Redraw(); }
    void OnAimed(bool isFired);
    void OnUpgradeItem(IUpgradeItemService&, const UpgradeItemBase& item);
    void Redraw() { SkillsUpdateStateEvent.Raise(*this); }

    IConfigService& _configService;
    ILocationDataService& _locationDataService;
    IUIBinder& _uiBinder;
    SkillWorkerFactory& _workerFactory;
    ITutorialService& _tutorialService;
    IStatsService& _statsService;
    IPopupManager& _popupManager;
    IUpgradeItemService& _upgradeItemService;
    IGlobalBoosterService& _globalBoosterService;

    const SkillSystemConfig* _skillConfig = nullptr;
    // Kept after the shot too, until the next aim replaces it, so Clear can still stop it.
    std::unique_ptr<SkillWorkerBase> _worker; ///< Of the latest aim.
    CancellationSource _processCts;
    SkillWorkState _state = SkillWorkState::AVAILABLE;
    SkillType _targetUseSkill{};
    // Copied from the aimed skill only once it fires, so a cancelled aim leaves it alone.
    SkillType _targetRestoreSkill{};
    // Raised by each paid skip and replaced by SetData.
    int _currentSkipCount = 0;
    float _restoreProgress = 0;
    float _restoreTimer = 0; ///< Seconds of the cooldown that are left.
    // Length of a full cooldown in seconds, boosters included; the divisor for the progress.
    float _maxRestoreCooldown = 0;
    // Set by Init from the tutorial's record, or by TryShowSkillsView during play.
    bool _isCanShow = false;
    // True from Run to Clear; no skill can be used outside that time.
    bool _isWorkSystem = false;
    // True from Init to Clear.
    bool _isActiveSynchronization = false;
};

} // namespace fenceline
