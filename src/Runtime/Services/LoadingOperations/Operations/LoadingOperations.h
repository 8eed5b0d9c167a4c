#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Core/Owner.h"
#include "Runtime/Services/LoadingOperations/ILoadingOperation.h"

#include <optional>
#include <string>

namespace fenceline {

/// Initialises the publisher's SDK and waits until it is ready.
class LoadGameSDKOperation final : public ILoadingOperation, public Owner {
public:
    Task<> Load(ProgressCallback onProgress) override;

private:
    void OnSdkReady() { _isSDKLoaded = true; }

    bool _isSDKLoaded = false;
};

/// Clears the settings that last for one run of the game.
class ResetTempGameValuesOperation final : public ILoadingOperation {
public:
    Task<> Load(ProgressCallback onProgress) override;
};

class AnyLoadOperation final : public ILoadingOperation {
public:
    explicit AnyLoadOperation(std::function<void()> callback) : _callback(std::move(callback)) {}

    Task<> Load(ProgressCallback onProgress) override;

private:
    std::function<void()> _callback;
};

/// Loads a fresh "Game" scene and initialises its location.
class LoadNextGameSceneOperation final : public ILoadingOperation, public IDisposable {
public:
    explicit LoadNextGameSceneOperation(std::optional<std::string> environment = {})
        : _environment(std::move(environment)) {}

    Task<> Load(ProgressCallback onProgress) override;
    void Dispose() override { _cts.Cancel(); }

private:
    std::optional<std::string> _environment;
    CancellationSource _cts;
};

} // namespace fenceline
