#pragma once

#include "Engine/Core/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace fenceline {

/// Each task ends when its scenes are there; whoever awaits a replacing load must outlive the scenes.
class ISceneService {
public:
    virtual ~ISceneService() = default;

    virtual Task<> LoadSceneAsync(const std::string& sceneName) = 0;
    virtual Task<> LoadSceneAddictiveAsync(const std::string& sceneName) = 0;
    virtual Task<> UpLoadSceneAsync(const std::string& sceneName) = 0;
    using ProgressCallback = std::function<void(float)>;

    /// A fresh "Game" scene with that environment, or the usual one, beside it. Each of the three loads reports its
    /// own progress.
    virtual Task<> LoadNextGameLevelAsync(const std::optional<std::string>& environment,
                                          ProgressCallback onProgress) = 0;
};

class SceneService final : public ISceneService {
public:
    Task<> LoadSceneAsync(const std::string& sceneName) override;
    Task<> LoadSceneAddictiveAsync(const std::string& sceneName) override;
    Task<> UpLoadSceneAsync(const std::string& sceneName) override { return LoadSceneAsync(sceneName); }
    Task<> LoadNextGameLevelAsync(const std::optional<std::string>& environment, ProgressCallback onProgress) override;
};

} // namespace fenceline
