#pragma once

#include "Engine/Scene/Handle.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/IDamageModifier.h"

namespace fenceline {

class IDamageable;
class IVfxItem;

/// One victim on fire. It has no end of its own: the victim reclaims it.
class FireDamageModifier final : public IDamageModifier {
public:
    FireDamageModifier(IDamageable& target, Transform& targetTR, IObjectResolver& resolver, float damagePerSecond);

    void OnUpdate() override;
    void Reclaim() override;

private:
    IDamageable& _target;
    Transform* _targetTR;
    float _damagePerSecond;
    Handle<IVfxItem> _fireVfx;
};

} // namespace fenceline
