#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Gameplay/BattleField/IBattleField.h"

namespace fenceline {

class CustomDI;
class IEnemySpawner;
class IFence;
class IHUDManager;
class ILocationDataService;
class IProductionManager;
class IStoreInfo;
class ITutorialService;
class IUIBinder;
class IWarriorsSpawner;
class WindowManager;
struct BattleFieldConfig;

/// Starts the waves, announces them and records checkpoints. The battle is won when the last wave is cleared and lost
/// when the fence falls; either way a short sequence plays, and then the result window opens.
class BattleFieldController final : public Owner,
                                    public IBattleField,
                                    public IBattleFieldViewModel,
                                    public IDebugBattleFieldController,
                                    public IDisposable {
public:
    BattleFieldController(IObjectResolver& resolver, ILocationDataService& locationDataService, CustomDI& customDI,
                          WindowManager& windowManager, IUIBinder& uiBinder, ITutorialService& tutorialService);

    bool IsBattleStarted() const override { return _isBattleStarted; }
    void Init() override;
    void Run() override;
    /// For good: no result comes after it, and a result's sequence goes no further.
    void Stop() override;
    void DebugActiveWin() override { OnBattleWon(); }
    void Dispose() override { Stop(); }

private:
    template <class T>
    T& FindInLocation() const;

    Task<> StartBattleProcessAsync(CancellationToken token);
    void RunSpawner();
    bool IsCheckPointWave(int waveIndex) const;
    void SendStartMsg(IEnemySpawner& spawner, int waveIndex);
    void SendEndMsg(IEnemySpawner& spawner, int waveIndex);

    void OnBattleWon();
    void OnBattleLoss();
    /// False when the battle is over already.
    bool TryEndBattle();
    void TryCloseAllTutorials();
    void TryUnsubscribe();
    Task<> WinAsync(CancellationToken token);
    Task<> LossAsync(CancellationToken token);
    template <class ResultWindow>
    Task<> ShowResultWindowAsync(bool isWin);
    void ReclaimAllCharacters();

    IObjectResolver& _resolver;
    ILocationDataService& _locationDataService;
    CustomDI& _customDI;
    WindowManager& _windowManager;
    IUIBinder& _uiBinder;
    ITutorialService& _tutorialService;

    const BattleFieldConfig* _battleConfig = nullptr;
    IEnemySpawner* _enemySpawner = nullptr;
    IProductionManager* _productionManager = nullptr;
    IStoreInfo* _store = nullptr;
    IWarriorsSpawner* _humanSpawner = nullptr;
    IFence* _humanFortification = nullptr;
    IHUDManager* _hud = nullptr;

    CancellationSource _processCts;          ///< The wait for the first wave.
    CancellationSource _completedProcessCts; ///< The result's sequence.
    bool _isUndecided = false;               ///< From `Init` until the first result or `Stop`.
    bool _isRunning = false;
    bool _isBattleStarted = false;
};

} // namespace fenceline
