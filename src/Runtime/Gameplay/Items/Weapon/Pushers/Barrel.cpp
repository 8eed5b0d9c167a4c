/*
 * Gives each shot its direction and plays the muzzle effect where one is set.
 */
#include "Runtime/Gameplay/Items/Weapon/Pushers/Barrel.h"

#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

Vector3 Barrel::NextDirection() const {
    const Vector3 forward = weaponMuzzle->Forward();
    // Zero spread returns the muzzle's forward untouched, without going through the spread helper.
    return spread == Vector3{} ? forward : Vector3Extensions::AddDirectionSpread(forward, spread);
}

void Barrel::Flash() const {
    if (shotVFX)
        shotVFX->Play();
}

} // namespace fenceline
