/*
 * Sets up the device and the global settings when the component is created, then hands a queue of
 * loading operations to the loading screen provider when it starts. Construct has to come before
 * OnStart, because both pointers are null until then.
 */
#include "Runtime/Boot/AppStartup.h"

#include "Engine/Platform/Device.h"
#include "Runtime/Data/GameSettings.h"
#include "Runtime/Services/LoadingOperations/Operations/LoadingOperations.h"
#include "Runtime/Services/SaveLoad/Repository/IRepository.h"

namespace fenceline {

void AppStartup::Construct(ILoadingScreenProvider& loadingScreenProvider, IRepository& repository) {
    _loadingScreenProvider = &loadingScreenProvider;
    _repository = &repository;
}

void AppStartup::OnCreate() {
    Device& device = Device::Get();
    device.targetFrameRate = 60;
    device.keepsScreenAwake = true;
    GameSettings::Init();
    device.areHapticsInitialized = true;
}

void AppStartup::OnStart() { _loadingScreenProvider->Load(GetLoadingOperations()); }

LoadingQueue AppStartup::GetLoadingOperations() {
    LoadingQueue operations;
    operations.push_back(std::make_unique<LoadGameSDKOperation>());
    operations.push_back(std::make_unique<ResetTempGameValuesOperation>());
    // The saved state is queued ahead of the next scene. The lambda keeps `this`, so the component
    // has to live until the operation has run.
    operations.push_back(std::make_unique<AnyLoadOperation>([this] { CheckStatedGame(); }));
    operations.push_back(std::make_unique<LoadNextGameSceneOperation>());
    return operations;
}

void AppStartup::CheckStatedGame() { _repository->LoadState(); }

} // namespace fenceline
