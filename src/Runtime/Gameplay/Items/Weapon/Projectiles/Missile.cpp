/*
 * Ends the missile's flight with a camera shake, a blast of even damage, an effect and a sound.
 */
#include "Runtime/Gameplay/Items/Weapon/Projectiles/Missile.h"

#include "Runtime/Gameplay/Cameras/IGameCamera.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"

namespace fenceline {

namespace {

constexpr float SHAKE_AMPLITUDE = 2;
constexpr float SHAKE_FREQUENCY = 1;

} // namespace

// `Reclaim` has cleared the target by now, but `Damage()` still holds. The return to the pool
// comes last, after the position and damage have been used.
void Missile::OnReclaim() {
    Resolver().Resolve<IGameCamera>().ShakeCameraOneShot(SHAKE_AMPLITUDE, SHAKE_FREQUENCY);
    const Vector3 center = GetTransform().Position();
    _sphere.ForEachVictim(center, _explosionRadius, TargetLayer(), [&](IDamageable& victim, const Vector3& position) {
        victim.ApplyDamage(Damage(), position, CriticalDamageChance());
    });
    Resolver().Resolve<IVfxSpawner>().PlayAnyVfx(VFXType::ExplosionBig, center, nullptr);
    AudioManager::Instance().PlayBomb();
    ReturnToPool();
}

} // namespace fenceline
