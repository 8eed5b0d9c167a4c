/*
 * Declares the provider that finds or creates the loading screen for each queue.
 */
#pragma once

#include "Runtime/Services/LoadingOperations/ILoadingOperation.h"

namespace fenceline {

class LoadingScreenView;
struct LoadingScreenConfig;

class LoadingScreenProvider final : public ILoadingScreenProvider {
public:
    explicit LoadingScreenProvider(const LoadingScreenConfig& config) : _config(config) {}

    void Load(LoadingQueue operations) override;

private:
    LoadingScreenView& GetLoadingScreen() const;

    // Held by reference, so the config must outlive the provider.
    const LoadingScreenConfig& _config;
};

} // namespace fenceline
