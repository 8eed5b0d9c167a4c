/*
 * Declares the pooled source of floating texts; one template serves every request, so there is a
 * single pool.
 */
#pragma once

#include "Runtime/Services/Factories/IPopupFactory.h"
#include "Runtime/Services/Factories/PooledFactory.h"

namespace fenceline {

class IUpdateService;
struct FactoryConfig;

class PopupFactory final : public IPopupFactory, public PooledFactory {
public:
    PopupFactory(const FactoryConfig& config, IUpdateService& updateService)
        : _config(config), _updateService(updateService) {}

    IPopupText& Get(const Vector3& position, Transform& parent) override;

private:
    // Held by reference, and the template's address is the pool key.
    const FactoryConfig& _config;
    IUpdateService& _updateService;
};

} // namespace fenceline
