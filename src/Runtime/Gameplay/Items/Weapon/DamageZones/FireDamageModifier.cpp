/*
 * Burns one victim frame by frame, from the fire effect that construction starts on its transform
 * to the Reclaim that ends both damage and effect.
 */
#include "Runtime/Gameplay/Items/Weapon/DamageZones/FireDamageModifier.h"

#include "Engine/Core/Time.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"

namespace fenceline {

FireDamageModifier::FireDamageModifier(IDamageable& target, Transform& targetTR, IObjectResolver& resolver,
                                       float damagePerSecond)
    : _target(target), _targetTR(&targetTR), _damagePerSecond(damagePerSecond),
      _fireVfx(&resolver.Resolve<IVfxSpawner>().PlayAnyVfx(VFXType::Fire, targetTR.Position(), &targetTR)) {}

void FireDamageModifier::OnUpdate() {
    // Null once reclaimed, so an update that still comes deals nothing. At 5 per second, a frame
    // of 0.02 s deals 0.1.
    if (_targetTR)
        _target.ApplyDamage(_damagePerSecond * Time::DeltaTime(), _targetTR->Position());
}

void FireDamageModifier::Reclaim() {
    _targetTR = nullptr;
    if (_fireVfx)
        _fireVfx->Reclaim();
}

} // namespace fenceline
