/*
 * Declares the spawner that gets its effects from the item generator and keeps the screen's
 * effects layer once it has been found.
 */
#pragma once

#include "Runtime/Gameplay/VFX/IVfxSpawner.h"

namespace fenceline {

class IItemGenerator;
class IObjectResolver;

class VfxSpawner final : public IVfxSpawner {
public:
    explicit VfxSpawner(IObjectResolver& resolver);

    IVfxItem& PlayAnyVfx(VFXType type, const Vector3& position, Transform* parent) override;
    IVfxItem& PlayAnyVfxOnUI(VFXType type, const Vector3& position, Transform* parent) override;

private:
    // Kept beyond the constructor for the late lookup of the gameplay screen.
    IObjectResolver& _resolver;
    IItemGenerator& _itemGenerator;
    Transform* _uiVfxContainer = nullptr; ///< Looked up on first use.
};

} // namespace fenceline
