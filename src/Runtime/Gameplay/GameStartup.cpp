/*
 * Brings a location up, opens play and tears it down again. Init sets the systems up in one fixed
 * order and then raises the flag that StartAsync, begun by OnStart, waits for before it uncovers
 * the screen and reports the start. A battle result or SwitchOnLevel leads to
 * ClearAllAndSwitchLocation, which clears the systems, writes the result and the next location in
 * one save, destroys the world and queues the scene load. Services are resolved again at each use,
 * while the map is kept as a pointer that InitMap sets and the clearing needs.
 */
#include "Runtime/Gameplay/GameStartup.h"

#include "Engine/Core/Waits.h"
#include "Engine/Engine.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Gameplay/BattleField/IBattleField.h"
#include "Runtime/Gameplay/Items/Weapon/IWeaponStatsModifierService.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/Player/PlayerController.h"
#include "Runtime/Gameplay/QuestSystem/IQuestManager.h"
#include "Runtime/Gameplay/SkillSystem/ISkillSystem.h"
#include "Runtime/Gameplay/UI/HUD/IHUDManager.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemService.h"
#include "Runtime/Services/Boosters/IGlobalBoosterService.h"
#include "Runtime/Services/Boosters/ILocalBoosterService.h"
#include "Runtime/Services/Cheats/GameCheatsService.h"
#include "Runtime/Services/GamePause/IGamePauseService.h"
#include "Runtime/Services/Input/IInputService.h"
#include "Runtime/Services/LoadingOperations/Operations/LoadingOperations.h"
#include "Runtime/Services/Rewards/IRewardManager.h"
#include "Runtime/Services/SDK/SDKService.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/SaveLoad/DataServices/IPlayerDataService.h"
#include "Runtime/Services/SaveLoad/DataServices/IUpgradeDataService.h"
#include "Runtime/Services/SaveLoad/ISaveDataScheduler.h"
#include "Runtime/Services/SaveLoad/ISaveLoadService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"

namespace fenceline {
namespace {

constexpr int TUTORIAL_LOCATION = 0;

// Index 0 alone is the tutorial; any other, such as 3, is reported as regular.
LevelType LevelTypeOf(int location) { return location == TUTORIAL_LOCATION ? LevelType::Tutorial : LevelType::Regular; }

LoadingQueue GetLoadingOperations() {
    LoadingQueue operations;
    operations.push_back(std::make_unique<LoadNextGameSceneOperation>());
    return operations;
}

} // namespace

// Has to run before the other methods, as Get goes through the resolver stored here.
void GameStartup::Construct(IObjectResolver& resolver) {
    _resolver = &resolver;

    Engine& engine = Engine::Current();
    auto& pause = Get<IGamePauseService>();
    // Both handlers hold the pause service by reference, so it has to live as long as they stay
    // subscribed.
    engine.FocusChangeEvent.Subscribe(this, [&pause](bool hasFocus) { pause.OnChangeApplicationFocus(hasFocus); });
    engine.BackgroundChangeEvent.Subscribe(this, [&pause](bool isHidden) { pause.OnChangeApplicationPause(isHidden); });
    // The player may have left while the last location was going.
    if (!engine.IsInForeground())
        pause.OnChangeApplicationFocus(false);
}

// The save comes first, as a system gets its slice the moment it registers; the systems after the map look the map's
// objects up.
void GameStartup::Init() {
    InitSaveData();
    InitHud();
    InitBoosters();
    InitMap();
    InitPlayer();
    InitBattleField();
    InitUpgrades();
    InitWeaponStatsService();
    InitQuests();
    InitSkills();
    // Started after the systems above are set up, so that no autosave runs over a half-initialised
    // location.
    Get<ISaveDataScheduler>().Run();
    // Lets StartAsync go on and turns IsPlaying true, so it is set last.
    _isInit = true;
}

void GameStartup::InitSaveData() const { Get<ISaveLoadService>().LoadData(); }

void GameStartup::InitHud() const { Get<IHUDManager>().Init(); }

void GameStartup::InitBoosters() const {
    Get<IGlobalBoosterService>().Init();
    Get<ILocalBoosterService>().Init();
}

// The index comes from the player's data, so InitSaveData must have run. Clear and the switch
// later use the pointer kept here.
void GameStartup::InitMap() {
    _map = &Get<IItemGenerator>().SpawnMap(Get<IPlayerDataService>().CurrentLocationIndex());
    _map->Init();
}

void GameStartup::InitPlayer() const { Get<IPlayerController>().Init(); }

void GameStartup::InitBattleField() {
    auto& battleField = Get<IBattleField>();
    battleField.Init();
    battleField.Run();
    // Clear unsubscribes with the same `this`, so a result that arrives after clearing can't start
    // another switch.
    battleField.BattleCompletedEvent.Subscribe(this, &GameStartup::OnGameResult);
}

void GameStartup::InitUpgrades() const { Get<IUpgradeItemService>().Init(); }

void GameStartup::InitWeaponStatsService() const { Get<IWeaponStatsModifierService>().Init(); }

void GameStartup::InitQuests() const {
    Get<IQuestManager>().Init();
    Get<IQuestManager>().Run();
}

void GameStartup::InitSkills() const {
    Get<ISkillSystem>().Init();
    Get<ISkillSystem>().Run();
}

void GameStartup::InitGameCheats() const { Get<IGameCheatsService>().TryEnableCheats(); }

// Ignored before Init has finished and once clearing has begun. The switch counts as a win, so the
// location's data is reset, but it may not skip the tutorial: SwitchOnLevel(0) does ask for
// location 0.
void GameStartup::SwitchOnLevel(int levelIndex) {
    if (IsPlaying())
        StartTask(ClearAllAndSwitchLocation(levelIndex, true, false));
}

// The token comes from `_cts`, so Clear also stops an opening that is still under way.
void GameStartup::OnStart() { StartTask(StartAsync(_cts.Renew())); }

Task<> GameStartup::StartAsync(CancellationToken token) {
    auto& hud = Get<IHUDManager>();
    hud.ScreenFadeDownImmediately();
    // OnStart may come before Init has finished, so the screen stays covered until the flag is
    // set.
    co_await WaitUntil([this] { return _isInit; }, token);
    // The fade is not awaited: the half second below runs alongside it, not after it.
    StartTask(hud.ScreenFadeUp(token));
    co_await Delay(0.5f, token);
    co_await hud.ShowLevelInfoAsync();
    co_await Delay(0.1f, token);
    Get<ITutorialService>().TryStartTutorials();
    StartGameCallback();
}

// A win on location 2 asks for 3, and a loss asks for 2 again.
void GameStartup::OnGameResult(bool isWin) {
    const int location = Get<ILocationDataService>().CurrentLocationIndex();
    StartTask(ClearAllAndSwitchLocation(isWin ? location + 1 : location, isWin, true));
}

// Takes no token on purpose of order: Clear cancels `_cts`, and this task has to run on past that
// to save and to load.
Task<> GameStartup::ClearAllAndSwitchLocation(int nextLocationIndex, bool isWin, bool isCanSkipTutorialLevel) {
    Get<IHUDManager>().ScreenFadeDownImmediately();
    Clear();
    Get<IInputService>().Disable();
    co_await NextFrame();

    // Coins in flight belong to this location, and the very tap that closed the result window may have sent more.
    Get<IRewardManager>().SaveBufferCurrency();

    // The result and the move reach the disk as one save. Apart, a kill or a quit between them would leave a won
    // location wiped and the player still in it.
    ApplyResult(isWin);
    // Goes ahead of SelectLocation, so the report is made while the finished location is still the
    // selected one.
    EndGameCallback(isWin);
    // Only a win may skip the tutorial; a player who loses location 0 plays it again.
    SelectLocation(nextLocationIndex, isWin && isCanSkipTutorialLevel);
    Get<ISaveLoadService>().SaveAndDamp();

    _map->DestroyWorld();
    // Destruction takes effect at the end of the frame, so the load is queued one frame later.
    co_await NextFrame();
    Get<ILoadingScreenProvider>().Load(GetLoadingOperations());
}

// This ends every system's synchronisation too, so later saves keep their slices as the last autosave took them.
void GameStartup::Clear() {
    // Turns IsPlaying false at once, so SwitchOnLevel does nothing from here on.
    _isCleared = true;
    _cts.Cancel();
    Get<IBattleField>().BattleCompletedEvent.Unsubscribe(this);
    Get<ITutorialService>().StopForce();

    Get<ISkillSystem>().Clear();
    Get<IGlobalBoosterService>().Clear();
    Get<IQuestManager>().Clear();
    Get<IUpgradeItemService>().Clear();
    Get<IBattleField>().Stop();
    Get<ISaveDataScheduler>().Stop();
    Get<IPlayerController>().Clear();
    Get<IHUDManager>().Clear();
    _map->Clear();
    // Comes last, so that tweens begun during the clears above end as well.
    Tween::KillAll();
}

// A win resets the location's data and the upgrades. A loss keeps the upgrades, and resets just
// the wave index and the money before it records the failure.
void GameStartup::ApplyResult(bool isWin) const {
    auto& location = Get<ILocationDataService>();
    if (isWin) {
        location.SetDataToDefault();
        Get<IUpgradeDataService>().SetDataToDefault();
    } else {
        location.ResetEnemyWaveIndex();
        location.ResetMoney();
        location.FailRegister();
    }
}

// The index is set first and then read back, because the test is on what the player's data now
// reports, not on the argument. If that is the tutorial and it may be skipped, location 1 is set
// instead.
void GameStartup::SelectLocation(int index, bool skipsTutorialLevel) const {
    auto& player = Get<IPlayerDataService>();
    player.SetNextLocationIndex(index);
    if (skipsTutorialLevel && player.CurrentLocationIndex() == TUTORIAL_LOCATION)
        player.SetNextLocationIndex(TUTORIAL_LOCATION + 1);
}

void GameStartup::StartGameCallback() const {
    const int location = Get<ILocationDataService>().CurrentLocationIndex();
    Get<ISdkServices>().LevelStarted(LevelTypeOf(location), location);
}

void GameStartup::EndGameCallback(bool isSuccess) const {
    const int location = Get<ILocationDataService>().CurrentLocationIndex();
    if (isSuccess)
        Get<ISdkServices>().LevelCompleted(LevelTypeOf(location), location);
    else
        Get<ISdkServices>().LevelFailed(LevelTypeOf(location), location);
}

} // namespace fenceline
