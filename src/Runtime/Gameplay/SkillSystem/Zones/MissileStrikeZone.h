/*
 * Declares the zone of a skill that strikes a single time, through one pusher. `Init` must run
 * before `Move` or `Activate`, which both read the config that it stores.
 */
#pragma once

#include "Runtime/Gameplay/Items/Weapon/Pushers/BulletPusher.h"
#include "Runtime/Gameplay/SkillSystem/Zones/WorldSkillZoneBase.h"

namespace fenceline {

struct MissileStrikeSkill;

/// Calls one missile down on its centre.
class MissileStrikeZone final : public WorldSkillZoneBase {
public:
    struct Authored {
        View view;
        BulletPusher::Authored mainAttackPusher;
    };

    explicit MissileStrikeZone(const Authored& authored)
        : WorldSkillZoneBase(authored.view), _mainAttackPusher(authored.mainAttackPusher) {}

    void Init(IObjectResolver& resolver, const MissileStrikeSkill& config, const Vector3& createPoint);
    void Move(const Vector3& nextPos) override;

private:
    void Activate() override;
    // Handed to the pusher as a callback, to make and set up the missile at the muzzle.
    IBullet& SpawnMissile(const Transform& muzzle) const;

    BulletPusher _mainAttackPusher;
    // Null until `Init`, and not owned.
    const MissileStrikeSkill* _config = nullptr;
};

} // namespace fenceline
