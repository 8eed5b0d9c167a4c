/*
 * Runs the skills through one shared cycle: available, being aimed, restoring, available again.
 * Init wires up config, saved data, events and UI, and Run starts the task that counts the
 * cooldown down. TryUseSkill hands the aiming to a worker, whose answer reaches OnAimed and either
 * frees the skills or starts the cooldown. A paid skip empties the timer and leaves the change of
 * state to the countdown. Views hear of changes through Redraw, and Clear stops the task, the
 * worker and the subscriptions.
 */
#include "Runtime/Gameplay/SkillSystem/SkillSystem.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Waits.h"
#include "Runtime/Data/Configs/LevelConfig.h"
#include "Runtime/Data/GameConstants.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/SkillSystem/Workers/SkillWorkerFactory.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Gameplay/UI/Popup/IPopupManager.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemService.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeModifierBase.h"
#include "Runtime/Services/Boosters/IGlobalBoosterService.h"
#include "Runtime/Services/Configs/IConfigService.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"
#include "Runtime/Util/GameStatsCalculator.h"

namespace fenceline {

SkillSystem::SkillSystem(IConfigService& configService, ILocationDataService& locationDataService, IUIBinder& uiBinder,
                         SkillWorkerFactory& workerFactory, ITutorialService& tutorialService,
                         IStatsService& statsService, IPopupManager& popupManager,
                         IUpgradeItemService& upgradeItemService, IGlobalBoosterService& globalBoosterService)
    : _configService(configService), _locationDataService(locationDataService), _uiBinder(uiBinder),
      _workerFactory(workerFactory), _tutorialService(tutorialService), _statsService(statsService),
      _popupManager(popupManager), _upgradeItemService(upgradeItemService),
      _globalBoosterService(globalBoosterService) {}

void SkillSystem::Init() {
    // Comes first because GetSkillData and SkipCooldownCost read this config, and the steps below
    // hand this object to the data service and the UI.
    _skillConfig = &_configService.GetCurrentMapConfig().Skill;
    _locationDataService.RegisterSkillDataWorker(*this);
    _isCanShow = _tutorialService.IsTutorCompleted<UseMissileSkillStep>();
    _statsService.ChangeCurrencyAmountEvent.Subscribe(this, &SkillSystem::OnChangeCurrency);
    _upgradeItemService.UpgradeProcessSuccessEvent.Subscribe(this, &SkillSystem::OnUpgradeItem);
    _uiBinder.BindSkillsWithUI(*this);
    _isActiveSynchronization = true;
}

void SkillSystem::Run() { StartTask(StartProcessAsync(_processCts.Renew())); }

void SkillSystem::Clear() {
    _statsService.ChangeCurrencyAmountEvent.Unsubscribe(this);
    _upgradeItemService.UpgradeProcessSuccessEvent.Unsubscribe(this);
    // From here TryUseSkill and a newly started cooldown recalculation return at once.
    _isWorkSystem = false;
    _isActiveSynchronization = false;
    _processCts.Cancel();
    if (_worker)
        _worker->StopProcess();
}

bool SkillSystem::IsCanSkipCooldown() const { return _statsService.IsHasMoney(SkipCooldownCost()); }

int SkillSystem::SkipCooldownCost() const {
    return GameStatsCalculator::CalculateUseSkillCost(_skillConfig->BaseCost, _skillConfig->CostMultiplier,
                                                      _currentSkipCount);
}

std::vector<SkillViewData> SkillSystem::GetSkillData() const {
    std::vector<SkillViewData> skills;
    for (const SkillPair& skill : _skillConfig->Skills)
        if (skill.IsActive)
            skills.push_back({skill.Item->Icon, skill.Item->Type()});
    return skills;
}

void SkillSystem::TryUseSkill(SkillType type) {
    if (!_isWorkSystem || _state != SkillWorkState::AVAILABLE)
        return;
    const auto skill =
        std::ranges::find(_skillConfig->Skills, type, [](const SkillPair& pair) { return pair.Item->Type(); });
    if (skill == _skillConfig->Skills.end())
        throw std::logic_error{fmt::format("this location has no skill {}", EnumName(type))};
    _worker = _workerFactory.CreateWorker(*skill->Item);
    // Without a worker the state is still AVAILABLE, so nothing needs undoing.
    if (!_worker)
        return;
    // State and target are set before Execute, so that an answer given during the call isn't
    // overwritten and OnAimed finds the right skill.
    _state = SkillWorkState::EXECUTED;
    _targetUseSkill = type;
    Redraw();
    _worker->Execute([this](bool isFired) { OnAimed(isFired); });
}

void SkillSystem::TrySkipCooldown() {
    // With the timer at 0 the cooldown is as good as over, and a second click would pay for nothing.
    if (_state != SkillWorkState::RESTORE || _restoreTimer <= 0)
        return;
    if (!_statsService.TrySpendMoney(SkipCooldownCost())) {
        _popupManager.ShowPopup(PopupType::UI, {0.5f, 0.5f, 0}, GameConstants::ScreenMsg::NOT_ENOUGH_MONEY,
                                {1, 0, 0, 1});
        return;
    }
    // The count feeds the price of the next skip and is part of the saved data.
    _currentSkipCount = RoundToInt(_currentSkipCount + 1.0);
    // The state stays RESTORE: the next CountDown finds the timer at 0, makes the skills available
    // and redraws.
    _restoreTimer = 0;
}

void SkillSystem::TryShowSkillsView() {
    _isCanShow = true;
    Redraw();
}

Task<> SkillSystem::StartProcessAsync(CancellationToken token) {
    // Must precede the recalculation, which gives up while this is false.
    _isWorkSystem = true;
    _restoreProgress = 1;
    StartTask(TryRecalculateCooldownAsync());
    _state = SkillWorkState::AVAILABLE;
    Redraw();
    while (true) {
        // The loop has no exit of its own and relies on the token, which Clear cancels. Each pass
        // during a cooldown takes one frame's time off the timer.
        co_await WaitUntil([this] { return _state == SkillWorkState::RESTORE; }, token);
        CountDown();
    }
}

Task<> SkillSystem::TryRecalculateCooldownAsync() {
    if (!_isWorkSystem)
        co_return;
    co_await NextFrame();
    _maxRestoreCooldown = _globalBoosterService.TryModifierValue(UpgradeModifierType::ABILITY_COOLDOWN_REDUCTION,
                                                                 _skillConfig->RestoreCooldown);
    // A shorter cooldown also cuts the one in progress: with 12 seconds left and a new maximum of
    // 10, 10 remain. A longer one leaves the remaining time alone.
    _restoreTimer = std::min(_restoreTimer, _maxRestoreCooldown);
}

void SkillSystem::CountDown() {
    _restoreTimer = std::max(_restoreTimer - Time::DeltaTime(), 0.0f);
    if (_restoreTimer > 0) {
        // With 2.5 of 10 seconds left, progress is 1 - 0.25 = 0.75.
        _restoreProgress = 1 - Clamp01(_restoreTimer / _maxRestoreCooldown);
    } else {
        _restoreProgress = 1;
        _state = SkillWorkState::AVAILABLE;
    }
    Redraw();
}

// The worker's answer. An aim that ends without a shot costs no cooldown.
void SkillSystem::OnAimed(bool isFired) {
    if (!isFired) {
        _state = SkillWorkState::AVAILABLE;
        Redraw();
        return;
    }
    _targetRestoreSkill = _targetUseSkill;
    _restoreTimer = _maxRestoreCooldown;
    Redraw();
    // This is the state that the loop in StartProcessAsync waits for.
    _state = SkillWorkState::RESTORE;
    OnUseSkillEvent.Raise(*this);
}

void SkillSystem::OnUpgradeItem(IUpgradeItemService&, const UpgradeItemBase& item) {
    // Other upgrades don't touch the cooldown, so they are ignored.
    if (dynamic_cast<const AbilityCooldownReduction*>(&item))
        StartTask(TryRecalculateCooldownAsync());
}

} // namespace fenceline
