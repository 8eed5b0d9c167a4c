#include "Runtime/Gameplay/Items/Weapon/Pushers/ProjectilePusher.h"

#include "Engine/Physics/Physics.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"
#include "Runtime/Util/MathUtility.h"

namespace fenceline {

void ProjectilePusher::PerformAttack(const SpawnProjectile& spawnFunc) const {
    const Barrel& barrel = _authored.barrel;
    for (int i = 0; i < barrel.sourceCount; ++i) {
        IProjectile& projectile = spawnFunc(*barrel.weaponMuzzle);
        projectile.PushByPhysics(barrel.NextDirection() * _authored.force, _authored.forceMode);
        barrel.Flash();
    }
}

void BallisticsProjectilePusher::PerformAttack(const SpawnProjectile& spawnFunc, const Vector3& targetPosition) const {
    const Transform& muzzle = *_authored.weaponMuzzle;
    const Vector3 start = muzzle.Position();
    IProjectile& projectile = spawnFunc(muzzle);
    projectile.SetPositionAndRotation(start, muzzle.Rotation());

    Vector3 direction = Vector3Extensions::Direction(start, targetPosition);
    if (const Vector3 axis = Normalized(glm::cross(UP, direction)); axis != Vector3{})
        direction = AngleAxis(-_authored.pushDegree, axis) * direction;

    // The formula has a pole where the aim point lies on the line of the throw, which happens at very near targets.
    // Twice the speed of a level throw over the whole distance is more than any ordinary throw needs.
    const float speed =
        MathUtility::GetBallisticsPushForce(start, targetPosition, _authored.pushDegree, _authored.distanceOffset);
    const float topSpeed = 2 * std::sqrt(-Physics::GRAVITY.y * glm::distance(start, targetPosition));
    projectile.PushByPhysics(direction * std::min(speed, topSpeed), _authored.forceMode);
}

} // namespace fenceline
