/*
 * Passes scene requests to the engine's scene manager, and joins the three loads of a game level
 * into one task.
 */
#include "Runtime/Services/Scenes/SceneService.h"

#include "Engine/Core/Waits.h"
#include "Engine/Engine.h"
#include "Engine/Scene/SceneManager.h"
#include "Runtime/Data/GameConstants.h"

namespace fenceline {

Task<> SceneService::LoadSceneAsync(const std::string& sceneName) {
    return Engine::Current().Scenes().LoadAsync(sceneName);
}

Task<> SceneService::LoadSceneAddictiveAsync(const std::string& sceneName) {
    return Engine::Current().Scenes().LoadAsync(sceneName, LoadMode::Add);
}

Task<> SceneService::LoadNextGameLevelAsync(const std::optional<std::string>& environment,
                                            ProgressCallback onProgress) {
    SceneManager& scenes = Engine::Current().Scenes();
    std::vector<Task<>> loads;
    loads.push_back(scenes.LoadAsync(GameConstants::Scene::SCENE_BOOT_MEDIATOR, LoadMode::Replace, onProgress));
    loads.push_back(scenes.LoadAsync(GameConstants::Scene::GAME, LoadMode::Replace, onProgress));
    // Added rather than replacing, so that it joins the game scene requested before it. The
    // callback is moved only here, at its last use; the two loads above need their own copies, and
    // an earlier move would leave them without it.
    loads.push_back(scenes.LoadAsync(environment.value_or(GameConstants::Scene::ENVIRONMENT), LoadMode::Add,
                                     std::move(onProgress)));
    return WhenAll(std::move(loads));
}

} // namespace fenceline
