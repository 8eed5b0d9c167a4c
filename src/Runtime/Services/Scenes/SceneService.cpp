#include "Runtime/Services/Scenes/SceneService.h"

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

Task<> SceneService::LoadNextGameLevelAsync(const std::optional<std::string>& environment) {
    // Loads finish in the order asked for, so the last one stands for all three.
    SceneManager& scenes = Engine::Current().Scenes();
    scenes.Load(GameConstants::Scene::SCENE_BOOT_MEDIATOR);
    scenes.Load(GameConstants::Scene::GAME);
    return LoadSceneAddictiveAsync(environment.value_or(GameConstants::Scene::ENVIRONMENT));
}

} // namespace fenceline
