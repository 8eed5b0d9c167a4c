/*
 * Fires a volley: for each source it spawns a projectile, sends it off and flashes the barrel. The
 * straight attack picks its victim by raycast at the moment of firing, while the homing attack
 * uses the target it is handed. Spawning comes from the caller, so this code never creates a
 * projectile itself.
 */
#include "Runtime/Gameplay/Items/Weapon/Pushers/BulletPusher.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"

namespace fenceline {

void BulletPusher::PerformAttack(const Spawn& spawnFunc) const {
    for (int i = 0; i < _barrel.sourceCount; ++i) {
        IBullet& bullet = spawnFunc(Muzzle());
        const Ray ray{Muzzle().Position(), _barrel.NextDirection()};
        // The layer mask comes from the projectile, so it has to be spawned before the ray is
        // cast.
        if (const std::optional<RaycastHit> hit = Physics::Raycast(ray, MAX_DIST, bullet.TargetLayer())) {
            const SceneObject& object = hit->collider->Object();
            auto* damageable = object.FindComponent<IDamageable>();
            // A hit on something that takes no damage, such as a wall, still ends the flight at
            // the hit point, with both pointers null.
            bullet.PushSimple(hit->point, _speed, damageable, damageable ? object.FindComponent<ITarget>() : nullptr);
        } else {
            bullet.PushSimple(ray.PointAt(MAX_DIST), _speed, nullptr, nullptr);
        }
        _barrel.Flash();
    }
}

void BulletPusher::PerformAttackAccuracy(const Spawn& spawnFunc, ITarget* target) const {
    // Looked up once, since the whole volley shares one target.
    IDamageable* damageable = target ? target->MyTransform().Object().FindComponent<IDamageable>() : nullptr;
    for (int i = 0; i < _barrel.sourceCount; ++i) {
        IBullet& bullet = spawnFunc(Muzzle());
        bullet.PushAccuracy(Muzzle().Position() + _barrel.NextDirection() * MAX_DIST, _speed, damageable, target);
        _barrel.Flash();
    }
}

} // namespace fenceline
