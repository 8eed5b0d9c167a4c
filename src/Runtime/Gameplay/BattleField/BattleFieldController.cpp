/*
 * Runs one battle from its countdown to its result. Init must come first, since it finds the map's
 * objects and subscribes to the spawner and the fence; Run then waits out the delay and hands over
 * the waves. After that events drive it: wave events become messages and checkpoints, while the
 * fence's fall or the end of the waves goes through TryEndBattle, which lets one result through.
 * The win or loss sequence has its own cancellation source and opens a window whose closing raises
 * BattleCompletedEvent.
 */
#include "Runtime/Gameplay/BattleField/BattleFieldController.h"

#include "Engine/Core/Waits.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/BattleField/IWarriorsSpawner.h"
#include "Runtime/Gameplay/Fortifications/IFence.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManager.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/UI/HUD/IHUDManager.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Gameplay/UI/Windows/BattleResultWindows.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Services/Configs/IConfigService.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"

namespace fenceline {
namespace {

// Seconds.
constexpr float VICTORY_MARCH = 3;
constexpr float OVERRUN = 2;
// Added to OVERRUN, this lets the zombies advance for 2 + 1 = 3 seconds before they are reclaimed,
// the last one after the window was called for.
constexpr float OVERRUN_BEHIND_WINDOW = 1;

/// In whole seconds, rounded up.
Task<> WaitNextWave(float delay, CancellationToken token) {
    // A delay of 2.5 passes through 2.5, 1.5 and 0.5, so it takes three one-second waits. Zero or
    // less doesn't wait at all.
    for (float timer = delay; timer > 0; timer -= 1)
        co_await Delay(1, token);
}

} // namespace

BattleFieldController::BattleFieldController(IObjectResolver& resolver, ILocationDataService& locationDataService,
                                             CustomDI& customDI, WindowManager& windowManager, IUIBinder& uiBinder,
                                             ITutorialService& tutorialService)
    : _resolver(resolver), _locationDataService(locationDataService), _customDI(customDI),
      _windowManager(windowManager), _uiBinder(uiBinder), _tutorialService(tutorialService) {}

template <class T>
T& BattleFieldController::FindInLocation() const {
    T* found = _customDI.Resolve<T>();
    // Stops the setup here with the missing type's name, so the pointers that Init fills are never
    // null afterwards.
    if (!found)
        throw std::logic_error{fmt::format("the map has no {}", TypeOf<T>()->name)};
    return *found;
}

void BattleFieldController::Init() {
    _hud = &_resolver.Resolve<IHUDManager>();
    _battleConfig = &_resolver.Resolve<IConfigService>().GetCurrentMapConfig().BattleField;
    _enemySpawner = &FindInLocation<IEnemySpawner>();
    _productionManager = &FindInLocation<IProductionManager>();
    _store = &FindInLocation<IStoreInfo>();
    _humanSpawner = &FindInLocation<IWarriorsSpawner>();
    _humanFortification = &FindInLocation<IFence>();

    _humanFortification->DestroyEvent.Subscribe(this, [this] { OnBattleLoss(); });
    _enemySpawner->AllWavesCompletedEvent.Subscribe(this, [this] { OnBattleWon(); });
    _enemySpawner->StartWaveEvent.Subscribe(this, &BattleFieldController::SendStartMsg);
    _enemySpawner->EndWaveEvent.Subscribe(this, &BattleFieldController::SendEndMsg);
    // Marks the four subscriptions above as live; TryUnsubscribe relies on this flag to know
    // whether there is anything to undo.
    _isUndecided = true;
    _uiBinder.BindBattleFieldControllerWithUI(*this);
}

void BattleFieldController::Run() {
    // A second call while running changes nothing, so the countdown isn't started over.
    if (std::exchange(_isRunning, true))
        return;
    _humanFortification->SetBaseMaxHP(_battleConfig->FenceStartHP);
    StartTask(StartBattleProcessAsync(_processCts.Renew()));
    // The wave is announced from here without waiting for the countdown to finish.
    SendStartMsg(*_enemySpawner, _enemySpawner->CurrentWaveIndex());
}

void BattleFieldController::Stop() {
    TryUnsubscribe();
    _isRunning = false;
    _isBattleStarted = false;
    _processCts.Cancel();
    _completedProcessCts.Cancel();
}

Task<> BattleFieldController::StartBattleProcessAsync(CancellationToken token) {
    // The saved failure flag picks the delay, so a retry can have a different countdown from a
    // first attempt.
    const bool isRetry = _locationDataService.IsHasFailAtCurrentLevel();
    co_await WaitNextWave(isRetry ? _battleConfig->FirstWaveDelayOnRestart : _battleConfig->StartFirstWaveDelay, token);
    _isBattleStarted = true;
    RunSpawner();
}

void BattleFieldController::RunSpawner() {
    // The config's waves are copied into the spawner's own types, frame by frame and in order. Of
    // the enemy's settings only the subtype goes along.
    std::vector<EnemyWave> waves;
    for (const Wave& wave : _battleConfig->Waves) {
        std::vector<EnemyWaveFrame>& frames = waves.emplace_back().Frames;
        for (const WaveFrame& frame : wave.Frames)
            frames.push_back({frame.Count, frame.StartTimeFromBeginning, frame.SpawnDuration, frame.Enemy.Subtype});
    }
    _enemySpawner->StartProcess(_battleConfig->EnemySpawner, std::move(waves));
}

bool BattleFieldController::IsCheckPointWave(int waveIndex) const {
    // CheckPoints counts waves from 1 and waveIndex from 0: index 4 is a checkpoint when the list
    // holds 5.
    return std::ranges::count(_battleConfig->CheckPoints, waveIndex + 1) > 0;
}

void BattleFieldController::SendStartMsg(IEnemySpawner&, int waveIndex) {
    const std::string_view flag = IsCheckPointWave(waveIndex) ? "  <sprite=3>" : "";
    OnSendMsgEvent.Raise(*this, fmt::format("WAVE {}/{}{}", waveIndex + 1, _battleConfig->Waves.size(), flag));
}

// A retry begins with the checkpoint's own wave, not the one after it.
void BattleFieldController::SendEndMsg(IEnemySpawner&, int waveIndex) {
    if (IsCheckPointWave(waveIndex))
        _locationDataService.SetWaveCheckPoint(waveIndex);
    OnSendMsgEvent.Raise(*this, "Wave is over");
}

void BattleFieldController::OnBattleWon() {
    if (!TryEndBattle())
        return;
    // TryEndBattle has already unsubscribed, so whatever these deaths set off in the spawner can't
    // come back here as another result.
    _enemySpawner->KillAllUnits();
    StartTask(WinAsync(_completedProcessCts.Renew()));
}

void BattleFieldController::OnBattleLoss() {
    if (TryEndBattle())
        StartTask(LossAsync(_completedProcessCts.Renew()));
}

bool BattleFieldController::TryEndBattle() {
    if (!_isUndecided)
        return false;
    // Stop cancels the result's sequence as well, so it has to run before the caller renews that
    // source and starts WinAsync or LossAsync.
    Stop();
    TryCloseAllTutorials();
    _enemySpawner->StopProcess();
    _humanSpawner->StopProcess();
    return true;
}

// A step may hold time still or block the screen, and the result's sequence needs both.
void BattleFieldController::TryCloseAllTutorials() {
    if (_tutorialService.IsRunning())
        _tutorialService.StopForce();
}

void BattleFieldController::TryUnsubscribe() {
    // Before Init the flag is false and the pointers below are null, so an early Stop or Dispose
    // returns here. The exchange also makes repeated calls harmless.
    if (!std::exchange(_isUndecided, false))
        return;
    _humanFortification->DestroyEvent.Unsubscribe(this);
    _enemySpawner->AllWavesCompletedEvent.Unsubscribe(this);
    _enemySpawner->StartWaveEvent.Unsubscribe(this);
    _enemySpawner->EndWaveEvent.Unsubscribe(this);
}

Task<> BattleFieldController::WinAsync(CancellationToken token) {
    co_await NextFrame(token);
    _humanFortification->ActivateGate();
    _humanSpawner->SendAllSurvivorsToAttack();
    AudioManager::Instance().PlayWin();

    co_await Delay(VICTORY_MARCH, token);
    // Started rather than awaited, so the characters are reclaimed without waiting for the window
    // to finish opening.
    StartTask(ShowResultWindowAsync<GameWonWindow>(true), token);
    ReclaimAllCharacters();
}

Task<> BattleFieldController::LossAsync(CancellationToken token) {
    // DestroyEvent begins the loss, but the zombies are sent forward only once the fence reports
    // its full destruction.
    co_await WaitUntil([this] { return _humanFortification->IsFullDestruction(); }, token);
    _enemySpawner->AllUnitsMoveForward();
    AudioManager::Instance().PlayFail();

    co_await Delay(OVERRUN, token);
    StartTask(ShowResultWindowAsync<GameLossWindow>(false), token);

    co_await Delay(OVERRUN_BEHIND_WINDOW, token);
    ReclaimAllCharacters();
}

template <class ResultWindow>
Task<> BattleFieldController::ShowResultWindowAsync(bool isWin) {
    IWindow* window = co_await _windowManager.OpenWindowAsync<ResultWindow>();
    // The result is captured now and reported only when the window closes, so listeners to
    // BattleCompletedEvent don't act while it is still open.
    window->OnCloseEvent.Subscribe(this, [this, isWin](IWindow& closed) {
        closed.OnCloseEvent.Unsubscribe(this);
        BattleCompletedEvent.Raise(isWin);
    });
    _hud->ScreenFadeUpImmediately();
}

// Clears both sides and the base's workers as well, since miners and sellers belong to other
// managers than the fighters.
void BattleFieldController::ReclaimAllCharacters() {
    _enemySpawner->ReclaimAll();
    _humanSpawner->ReclaimAll();
    _productionManager->ReclaimAllMiners();
    _store->ReclaimAllSellers();
}

} // namespace fenceline
