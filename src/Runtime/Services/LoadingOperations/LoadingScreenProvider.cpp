/*
 * Starts a queue of operations on the loading screen, creating the screen if there is none.
 */
#include "Runtime/Services/LoadingOperations/LoadingScreenProvider.h"

#include "Runtime/Data/Configs/LoadingScreenConfig.h"
#include "Runtime/Services/LoadingOperations/View/LoadingScreenView.h"

namespace fenceline {

void LoadingScreenProvider::Load(LoadingQueue operations) {
    LoadingScreenView& screen = GetLoadingScreen();
    // The screen runs the task itself, and the queue is moved into it, so this returns without
    // awaiting the load.
    screen.StartTask(screen.LoadAsync(std::move(operations)));
}

LoadingScreenView& LoadingScreenProvider::GetLoadingScreen() const {
    LoadingScreenView* existing = LoadingScreenView::Instance();
    return existing ? *existing : Instantiate(_config.LoadingScreenTemplate);
}

} // namespace fenceline
