/*
 * Holds the steps that a loading queue awaits in turn, each reporting its own progress through the
 * callback it is given. Some wait on something outside, such as the SDK or a scene, and others do
 * a small job and give up a frame.
 */
#include "Runtime/Services/LoadingOperations/Operations/LoadingOperations.h"

#include "Engine/Core/Waits.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Data/GameConstants.h"
#include "Runtime/Gameplay/GameStartup.h"
#include "Runtime/Services/Scenes/SceneService.h"
#include "Runtime/Services/Util/TempDataProvider.h"

namespace fenceline {

Task<> LoadGameSDKOperation::Load(ProgressCallback onProgress) {
    onProgress(0);
    // Subscribed before initialising, so a ready event raised during that call isn't missed.
    PublisherSdk::Get().ReadyEvent.Subscribe(this, &LoadGameSDKOperation::OnSdkReady);
    PublisherSdk::Get().Initialize();
    // The bar climbs to 0.6 first, and only then is the flag checked; an SDK that is ready early
    // still waits for the climb.
    co_await Tweens::Value(*this, 0, 0.6f, 0.5f, onProgress);
    co_await WaitUntil([this] { return _isSDKLoaded; });
    onProgress(1);
}

Task<> ResetTempGameValuesOperation::Load(ProgressCallback) {
    co_await NextFrame();
    TempDataProvider::SetIntValue(GameConstants::PrefsKey::SHOW_FIRST_CONVEYER_TUTOR, 0);
}

Task<> AnyLoadOperation::Load(ProgressCallback onProgress) {
    // An empty callback is allowed and skipped.
    if (_callback)
        _callback();
    co_await NextFrame();
    onProgress(1);
}

Task<> LoadNextGameSceneOperation::Load(ProgressCallback onProgress) {
    const CancellationToken token = _cts.Renew();
    co_await SceneService{}.LoadNextGameLevelAsync(_environment, onProgress);
    onProgress(0.98f);

    GameStartup* startup = nullptr;
    for (const SceneObject* root : Engine::Current().Scenes().Active().Roots()) {
        startup = root->FindComponent<GameStartup>();
        if (startup)
            break;
        co_await Delay(0.1f, token);
    }
    // Stops here rather than calling `Init` on a null pointer.
    if (!startup)
        throw std::logic_error{"no root of the game's scene has a GameStartup"};

    onProgress(0.99f);
    // Gives up a frame before `Init`; 1 is reported only once `Init` has returned.
    co_await NextFrame(token);
    startup->Init();
    onProgress(1);
}

} // namespace fenceline
