#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Services/LoadingOperations/ILoadingOperation.h"

namespace fenceline {

class IRepository;

/// The first thing that runs: sets the application up and starts the boot's loading queue.
class AppStartup final : public Component {
public:
    void Construct(ILoadingScreenProvider& loadingScreenProvider, IRepository& repository);

private:
    void OnCreate() override;
    void OnStart() override;

    LoadingQueue GetLoadingOperations();
    void CheckStatedGame();

    ILoadingScreenProvider* _loadingScreenProvider = nullptr;
    IRepository* _repository = nullptr;
};

} // namespace fenceline
