#include "Runtime/Services/Factories/VfxFactory.h"

// JOIN: #include "Runtime/Data/Configs/FactoryConfig.h"

namespace fenceline {

IVfxItem& VfxFactory::Get(VFXType type, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    /* JOIN:
        VfxItem& effect = Take(_config.VfxCollection, type, "{0}_POOL", 2);
        effect.GetTransform().SetPose(position, rotation);
        effect.GetTransform().SetParent(parent);
        effect.PreInit(_updateService);
        return effect;
    */
    Unbuilt();
}

} // namespace fenceline
