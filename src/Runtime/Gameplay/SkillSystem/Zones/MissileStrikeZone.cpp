/*
 * Aims a round mark and, when activated, launches one missile at its centre from a random point
 * above. The zone goes back to its pool right after the launch, as the missile has been given its
 * own damage and blast radius.
 */
#include "Runtime/Gameplay/SkillSystem/Zones/MissileStrikeZone.h"

#include "Engine/Core/Random.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/Missile.h"
#include "Runtime/Gameplay/SkillSystem/SkillItemBase.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void MissileStrikeZone::Init(IObjectResolver& resolver, const MissileStrikeSkill& config, const Vector3& createPoint) {
    // The mark is as wide as the blast: a radius of 3 gives 6.
    WorldSkillZoneBase::Init(resolver, createPoint, Vector2{2 * config.ExpRadius});
    _config = &config;
    _mainAttackPusher.SetPushSpeed(config.MovementSpeed);
}

void MissileStrikeZone::Move(const Vector3& nextPos) { Follow(nextPos, _config->MovementSpeed, false); }

void MissileStrikeZone::Activate() {
    const float radius = _config->CreateMissileRadius;
    Transform& muzzle = _mainAttackPusher.Muzzle();
    // For a radius of 10 the muzzle is 10 up and at most 10 off along each ground axis.
    muzzle.SetLocalPosition({Random().Range(-radius, radius), radius, Random().Range(-radius, radius)});
    muzzle.LookAt(GetTransform().Position());
    _mainAttackPusher.PerformAttack(std::bind_front(&MissileStrikeZone::SpawnMissile, this));
    // Must follow the aiming, because it moves the zone away from the target.
    Reclaim();
}

IBullet& MissileStrikeZone::SpawnMissile(const Transform& muzzle) const {
    Missile& missile = Resolver().Resolve<IItemGenerator>().CreateMissile(muzzle);
    missile.SetDamage(CalculateDamage(*_config));
    missile.SetExplosionRadius(_config->ExpRadius);
    return missile;
}

} // namespace fenceline
