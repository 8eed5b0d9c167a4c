#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Services/Development/IDevGameStartup.h"

namespace fenceline {

class IMapController;

/// Runs a location from its initialisation to the switch to the next. Nothing in the game starts or clears itself:
/// the orders are here.
class GameStartup final : public Component, public IDevGameStartup {
public:
    void Construct(IObjectResolver& resolver);

    /// Once, by the loading operation, a frame after the scenes are there.
    void Init();
    /// Acts on the configuration's debug flags. It is no step of `Init`, so a released game never cheats.
    void InitGameCheats() const;
    void SwitchOnLevel(int levelIndex) override;

    /// From `Init` until the location is cleared.
    bool IsPlaying() const { return _isInit && !_isCleared; }

private:
    void OnStart() override;

    template <class Service>
    Service& Get() const {
        return _resolver->Resolve<Service>();
    }

    void InitSaveData() const;
    void InitHud() const;
    void InitBoosters() const;
    void InitMap();
    void InitPlayer() const;
    void InitBattleField();
    void InitUpgrades() const;
    void InitWeaponStatsService() const;
    void InitQuests() const;
    void InitSkills() const;

    Task<> StartAsync(CancellationToken token);
    void OnGameResult(bool isWin);
    Task<> ClearAllAndSwitchLocation(int nextLocationIndex, bool isWin, bool isCanSkipTutorialLevel);
    void Clear();
    void ApplyResult(bool isWin) const;
    void SelectLocation(int index, bool skipsTutorialLevel) const;
    void StartGameCallback() const;
    void EndGameCallback(bool isSuccess) const;

    IObjectResolver* _resolver = nullptr;
    IMapController* _map = nullptr;
    CancellationSource _cts;
    bool _isInit = false;
    bool _isCleared = false;
};

} // namespace fenceline
