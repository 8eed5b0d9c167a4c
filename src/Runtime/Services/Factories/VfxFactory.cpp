/*
 * Takes an effect from the pool for its type, then poses, attaches and prepares it.
 */
#include "Runtime/Services/Factories/VfxFactory.h"

#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Gameplay/VFX/VfxItem.h"

namespace fenceline {

IVfxItem& VfxFactory::Get(VFXType type, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    VfxItem& effect = Take(_config.VfxCollection, type, "{0}_POOL", 2);
    effect.GetTransform().SetPose(position, rotation);
    // Called for null too, so a reused effect does not stay under its former parent.
    effect.GetTransform().SetParent(parent);
    effect.PreInit(_updateService);
    return effect;
}

} // namespace fenceline
