/*
 * Fills a location's container with what the location runs on: configuration sections, scene
 * components, services and factories. Configure takes these four steps in turn, and they hand each
 * other nothing except through the container. Where a registration names interfaces, consumers
 * depend on those, and the class behind them is chosen here alone. Services registered as entry
 * points are also ticked by the container, so their order among themselves is part of the game's
 * behaviour.
 */
#include "Runtime/DI/GameLifetimeScope.h"

#include "Runtime/DI/CustomDI.h"
#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Gameplay/BattleField/BattleFieldController.h"
#include "Runtime/Gameplay/BattleField/Targeting/FindTargetService.h"
#include "Runtime/Gameplay/BattleField/Targeting/TargetDetectorService.h"
#include "Runtime/Gameplay/Cameras/OverviewCameraTargetMover.h"
#include "Runtime/Gameplay/Cameras/VirtualCameraController.h"
#include "Runtime/Gameplay/Characters/Upgrade/UpgradeCharacterManager.h"
#include "Runtime/Gameplay/GameStartup.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponStatsModifierService.h"
#include "Runtime/Gameplay/Player/PlayerController.h"
#include "Runtime/Gameplay/ProductionSystem/Orders/ProductionOrderHub.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/QuestSystem/QuestManager.h"
#include "Runtime/Gameplay/QuestSystem/Workers/QuestWorkerFactory.h"
#include "Runtime/Gameplay/Resources/StatsService.h"
#include "Runtime/Gameplay/SkillSystem/SkillSystem.h"
#include "Runtime/Gameplay/SkillSystem/Workers/SkillWorkerFactory.h"
#include "Runtime/Gameplay/Store/Customers/CustomerOrderGenerator.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/Tag/WorldTag.h"
#include "Runtime/Gameplay/UI/HUD/GameplayScreen.h"
#include "Runtime/Gameplay/UI/HUD/HUDManager.h"
#include "Runtime/Gameplay/UI/HUD/HudEventMediator.h"
#include "Runtime/Gameplay/UI/HUD/UIBinder.h"
#include "Runtime/Gameplay/UI/Popup/PopupManager.h"
#include "Runtime/Gameplay/UI/Util/TapOutsideUIService.h"
#include "Runtime/Gameplay/UI/Widget/WidgetTrackingService.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemController.h"
#include "Runtime/Gameplay/VFX/ScreenDamageVfxController.h"
#include "Runtime/Gameplay/VFX/VfxSpawner.h"
#include "Runtime/Gameplay/WorldInteract/SelectWorldItemProvider.h"
#include "Runtime/Services/Boosters/GlobalBoosterService.h"
#include "Runtime/Services/Boosters/LocalBoosterWorker.h"
#include "Runtime/Services/Cheats/GameCheatsService.h"
#include "Runtime/Services/Configs/GameConfigService.h"
#include "Runtime/Services/Development/DevelopmentPanel.h"
#include "Runtime/Services/Entities/UpdateEntityService.h"
#include "Runtime/Services/Factories/LocationFactory.h"
#include "Runtime/Services/Factories/PopupFactory.h"
#include "Runtime/Services/Factories/UIElementFactory.h"
#include "Runtime/Services/Factories/UnitFactory.h"
#include "Runtime/Services/Factories/VfxFactory.h"
#include "Runtime/Services/Factories/WeaponFactory.h"
#include "Runtime/Services/GamePause/GamePauseService.h"
#include "Runtime/Services/Input/TouchInputService.h"
#include "Runtime/Services/Input/UIElementInteractor.h"
#include "Runtime/Services/LoadingOperations/LoadingScreenProvider.h"
#include "Runtime/Services/Modifiers/ModifiersFactory.h"
#include "Runtime/Services/Rewards/RewardManager.h"
#include "Runtime/Services/SDK/SDKService.h"
#include "Runtime/Services/SaveLoad/DataServices/LocationDataService.h"
#include "Runtime/Services/SaveLoad/DataServices/PlayerDataService.h"
#include "Runtime/Services/SaveLoad/DataServices/TutorialDataService.h"
#include "Runtime/Services/SaveLoad/DataServices/UpgradeDataService.h"
#include "Runtime/Services/SaveLoad/Migrations/MigrationDataManager.h"
#include "Runtime/Services/SaveLoad/Repository/FileRepository.h"
#include "Runtime/Services/SaveLoad/SaveLoadManager.h"
#include "Runtime/Services/SaveLoad/SaveLoadProviders/SaveLoadProviders.h"
#include "Runtime/Services/SaveLoad/SavingScheduler.h"
#include "Runtime/Services/Scenes/SceneService.h"
#include "Runtime/Services/Spawner/ItemGenerator.h"
#include "Runtime/Services/TimeUtil/TimeService.h"
#include "Runtime/Services/Tutorials/TutorialService.h"
#include "Runtime/Services/Tutorials/TutorialStage.h"
#include "Runtime/Util/GameStatsCalculator.h"

namespace fenceline {

// Services and Factories are static and cannot reach `_mainConfig`: whatever they register has to
// get its configuration from the container, where Configs puts it.
void GameLifetimeScope::Configure(Container& container) {
    Configs(container);
    Components(container);
    Services(container);
    Factories(container);
}

// The whole configuration is registered along with six of its sections, so a service can ask for
// the one section it needs. A section that is not listed here has to be reached through
// MainConfig. The scope holds only a reference, so the configuration must still exist when this
// runs.
void GameLifetimeScope::Configs(Container& container) const {
    container.RegisterInstance(_mainConfig);
    container.RegisterInstance(_mainConfig.Boosters);
    // The catalogue of object templates that the factories registered below pool or instantiate.
    container.RegisterInstance(_mainConfig.Factory);
    container.RegisterInstance(_mainConfig.Camera);
    container.RegisterInstance(_mainConfig.MapOverview);
    container.RegisterInstance(_mainConfig.Interact);
    // The boot scope registers this section too, because each of the two scopes has a
    // LoadingScreenProvider of its own.
    container.RegisterInstance(_mainConfig.LoadingScreen);
}

// A component without `As`, such as WorldTag, is registered under no interface, so its consumers
// name the class itself. Where several interfaces are listed, as for HUDManager, each consumer can
// depend on just the part it uses.
void GameLifetimeScope::Components(Container& container) const {
    RegisterComponent<GameStartup>(container).As<IDevGameStartup>();
    RegisterComponent<HUDManager>(container).As<IHUDManager, IHudScreenManager>();
    RegisterComponent<DevelopmentPanel>(container);
    RegisterComponent<UIElementInteractor>(container);
    RegisterComponent<GameplayScreen>(container).As<IGameplayScreen, ITutorGameplayScreen>();
    RegisterComponent<PopupManager>(container).As<IPopupManager>();
    RegisterComponent<WorldTag>(container);
    RegisterComponent<VirtualCameraController>(container).As<IGameCamera>();
    RegisterComponent<ScreenDamageVfxController>(container);
}

// The order matters twice: input is ticked before the player and the entities, and the last save is made before
// anything that it reads from is disposed.
void GameLifetimeScope::Services(Container& container) {
    // The first entry point, ahead of PlayerController and UpdateEntityService, so that both work
    // with the input of the current tick and not of the one before.
    container.RegisterEntryPoint<TouchInputService>().As<IInputService, IInputCheckApplicationFocus>();
    container.Register<MigrationDataManager>().As<IMigrationDataProvider>();
    container.Register<SaveLoadManager>().As<ISaveLoadService>();
    // It stands ahead of the data services, the save loaders and PlayerController. Moving it down
    // the list can change what still exists when the last save is made.
    container.RegisterEntryPoint<SavingScheduler>().As<ISaveDataScheduler>();
    // The boot scope has the same registration, but a location's services are made anew with its
    // scene, so this scope needs its own.
    container.Register<FileRepository>().As<IRepository>();
    // Four classes share the ISaveLoader interface, so whoever loads or saves everything has to
    // ask for all registrations of it and not for a single one. Another kind of saved data joins
    // by a further line here.
    container.Register<TutorialSaveLoadProvider>().As<ISaveLoader>();
    container.Register<PlayerStatsSaveLoadProvider>().As<ISaveLoader>();
    container.Register<LocationSaveLoadProvider>().As<ISaveLoader>();
    container.Register<UpgradeStoreDataSaveLoadProvider>().As<ISaveLoader>();
    container.Register<TutorialDataService>().As<ITutorialDataService>();
    container.Register<PlayerDataService>().As<IPlayerDataService>();
    container.Register<LocationDataService>().As<ILocationDataService>();
    container.Register<UpgradeDataService>().As<IUpgradeDataService>();
    container.Register<SDKService>().As<ISdkServices>();
    container.Register<LoadingScreenProvider>().As<ILoadingScreenProvider>();
    // Must stay below TouchInputService, whose input it relies on within the same tick.
    container.RegisterEntryPoint<PlayerController>().As<IPlayerController, IGameContext, IGameStateSwitcher>();
    // Entities are ticked after the input and the player. TimeService and LocalBoosterWorker
    // follow them in the list, so a new entry point has to be placed with its effect on this
    // sequence in mind.
    container.RegisterEntryPoint<UpdateEntityService>().As<IUpdateService>();
    container.RegisterEntryPoint<TimeService>().As<ITimeService>();
    container.RegisterEntryPoint<LocalBoosterWorker>().As<ILocalBoosterService, ILocalBoosterViewModel>();
    // The two instantiations are unrelated types to the container, so they do not clash, and a
    // consumer picks one by naming the item type.
    container.Register<SelectWorldItemProvider<ProductZone>>();
    container.Register<SelectWorldItemProvider<ResourceSourceBase>>();
    container.Register<StatsService>().As<IStatsService, IStatsViewModel>();
    container.Register<TapOutsideUIService>().As<ITapOutsideUIService>();
    container.Register<GameStatsCalculator>();
    // Bridges the gap between this container, filled before the location exists, and objects that
    // come only with the location. They are added to it later as plain pointers that it does not
    // own, and a lookup made too early gives null. Services that need such an object therefore
    // take CustomDI and look the object up when they use it.
    container.Register<CustomDI>();
    container.Register<GameConfigService>().As<IConfigService>();
    container.Register<UIBinder>().As<IUIBinder>();
    container.Register<GameCheatsService>().As<IGameCheatsService>();
    container.Register<CustomerOrderGenerator>().As<IOrderGenerator>();
    container.Register<VfxSpawner>().As<IVfxSpawner>();
    container.Register<TargetDetectorService>().As<ITargetDetectorService>();
    container.Register<FindTargetService>().As<IFindTargetService>();
    container.Register<TutorialService>().As<ITutorialService>();
    container.Register<TutorialStage>();
    container.Register<RewardManager>().As<IRewardManager>();
    container.Register<WidgetTrackingService>().As<IWidgetTrackingService>();
    container.Register<SceneService>().As<ISceneService>();
    container.Register<GamePauseService>().As<IGamePauseService>();
    // One registration carries the gameplay, view model and debug interfaces, so the user
    // interface and the debugging tools need not depend on the controller class.
    container.Register<BattleFieldController>().As<IBattleField, IBattleFieldViewModel, IDebugBattleFieldController>();
    container.Register<HudEventMediator>().As<IHudMenuEventObserver, IHudMenuEventReceiver>();
    container.Register<OverviewCameraTargetMover>().As<IOverviewCameraTargetMover>();
    container.Register<UpgradeItemController>().As<IUpgradeItemService, IUpgradeItemViewModel, IUpgradeDataWorker>();
    container.Register<WindowManager>();
    container.Register<UpgradeCharacterManager>().As<IUpgradeCharacterModel>();
    container.Register<ProductionOrderHub>().As<IProductionOrderHub, IProductionOrderService>();
    container.Register<GlobalBoosterService>().As<IGlobalBoosterService, IGlobalBoosterDataWorker>();
    container.Register<WeaponStatsModifierService>().As<IWeaponStatsModifierService>();
    container.Register<QuestManager>()
        .As<IQuestManager, IQuestManagerDataWorker, IQuestManagerViewModel, ITutorQuestManager>();
    container.Register<QuestWorkerFactory>();
    container.Register<SkillSystem>()
        .As<ISkillSystem, ISkillSystemDataWorker, ISkillSystemViewModel, ITutorialSkillSystem>();
    container.Register<SkillWorkerFactory>();
}

// Each factory is registered under its interface only, so a caller never names the concrete
// factory. None of them is an entry point, so their order does not affect the tick.
void GameLifetimeScope::Factories(Container& container) {
    container.Register<ItemGenerator>().As<IItemGenerator>();
    container.Register<PopupFactory>().As<IPopupFactory>();
    container.Register<VfxFactory>().As<IVfxFactory>();
    container.Register<UIElementFactory>().As<IUIElementFactory>();
    container.Register<LocationFactory>().As<ILocationFactory>();
    container.Register<UnitFactory>().As<IUnitFactory>();
    container.Register<WeaponFactory>().As<IWeaponFactory>();
    container.Register<ModifiersFactory>().As<IModifiersFactory>();
}

} // namespace fenceline
