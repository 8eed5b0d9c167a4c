/*
 * Declares the pooled source of particle effects, with one pool for each effect type that has been
 * requested.
 */
#pragma once

#include "Runtime/Services/Factories/IVfxFactory.h"
#include "Runtime/Services/Factories/PooledFactory.h"

namespace fenceline {

class IUpdateService;
struct FactoryConfig;

class VfxFactory final : public IVfxFactory, public PooledFactory {
public:
    VfxFactory(const FactoryConfig& config, IUpdateService& updateService)
        : _config(config), _updateService(updateService) {}

    IVfxItem& Get(VFXType type, const Vector3& position, const Quaternion& rotation, Transform* parent) override;

private:
    const FactoryConfig& _config;
    // Handed to each effect on every Get, so it must outlive them.
    IUpdateService& _updateService;
};

} // namespace fenceline
