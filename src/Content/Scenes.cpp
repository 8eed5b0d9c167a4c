/*
 * Defines what stands in each of the game's scenes when it opens. A builder is registered under
 * each scene's name, and then the boot scene alone is loaded from here. The boot and game builders
 * hold the configuration by reference, so it must outlive the scene manager's use of them.
 */
#include "Content/Scenes.h"

#include "Content/Effects/EffectTemplates.h"
#include "Content/UI/Hud.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FollowCamera.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Runtime/Boot/AppStartup.h"
#include "Runtime/DI/BootLifetimeScope.h"
#include "Runtime/DI/GameLifetimeScope.h"
#include "Runtime/Data/Configs/AudioConfig.h"
#include "Runtime/Data/GameConstants.h"
#include "Runtime/Data/LayerCollisions.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/Cameras/VirtualCameraController.h"
#include "Runtime/Gameplay/GameStartup.h"
#include "Runtime/Gameplay/Tag/WorldTag.h"
#include "Runtime/Services/Audio/AudioManager.h"

namespace fenceline {
namespace {

constexpr const char* BOOT_SCENE = "Boot";

void BuildBootScene(const MainConfig& config) {
    SceneObject& root = SceneObject::Create("Boot");
    root.AddComponent<BootLifetimeScope>(config);
    root.AddComponent<AppStartup>();
}

void BuildCamera() {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.AddComponent<Camera>();
    // The follow camera is added while the argument is being made, so it exists before the
    // controller that points to it.
    camera.AddComponent<VirtualCameraController>({.gameCamera = &camera.AddComponent<FollowCamera>()});
}

// Two sources share the object, so that the looping music has a clip, volume and pitch apart from
// the main source's. A map reaches the music one through the manager.
void BuildAudio() {
    SceneObject& audio = SceneObject::Create("Audio");
    // Its tune is set by the location's map.
    auto& music = audio.AddComponent<AudioSource>({.isLooping = true, .isMusic = true});
    music.SetMuted(true); // Until the settings have been read.
    audio.AddComponent<AudioManager>({
        .audioConfig = &Assets::Get<AudioConfig>("audio"),
        .mainSource = &audio.AddComponent<AudioSource>(),
        .backgroundAudioSource = &music,
    });
}

void BuildGameScene(const MainConfig& config) {
    // The first root, since the loading operation pauses at each root that it has to pass over.
    SceneObject& root = SceneObject::Create("Game");
    root.AddComponent<GameStartup>();
    root.AddComponent<GameLifetimeScope>(config);

    SceneObject::Create("World").AddComponent<WorldTag>();
    BuildCamera();
    BuildAudio();

    BuildScreenDamage(SceneObject::Create("ScreenDamage"));

    Instantiate<HUDManager>(BuildHud);
}

/// What every location has in common: solid ground, and what meets what on it.
void BuildEnvironmentScene() {
    SetUpLayerCollisions();
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(Layer::Ground);
    // Centred 2 below the origin and 4 high, so its top face lies at y = 0, the height at which
    // the maps put things on the ground. It reaches 100 units each way from the centre.
    ground.AddComponent<BoxCollider>({.center = {0, -2, 0}, .size = {200, 4, 200}});
}

} // namespace

void OpenFirstScene(SceneManager& scenes, const MainConfig& config) {
    scenes.Define(BOOT_SCENE, [&config] { BuildBootScene(config); });
    // Builds nothing, but the name still has to be defined.
    scenes.Define(GameConstants::Scene::SCENE_BOOT_MEDIATOR, [] {});
    scenes.Define(GameConstants::Scene::GAME, [&config] { BuildGameScene(config); });
    scenes.Define(GameConstants::Scene::ENVIRONMENT, BuildEnvironmentScene);
    // Comes last, so that every scene has its builder before the boot scene starts.
    scenes.Load(BOOT_SCENE);
}

} // namespace fenceline
