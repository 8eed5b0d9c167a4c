#pragma once

#include "Engine/Physics/Physics.h"
#include "Runtime/Gameplay/Items/Weapon/Pushers/BulletPusher.h"
#include "Runtime/Gameplay/SkillSystem/Zones/WorldSkillZoneBase.h"

namespace fenceline {

struct MachineGunHailSkill;

/// A strip right across the battlefield, which guns sweep from left to right.
class MachineGunHailZone final : public WorldSkillZoneBase {
public:
    struct Authored {
        View view;
        Transform* fireTargetZone = nullptr; ///< The marker that sweeps. Its object is active only meanwhile.
        Transform* gunRoot = nullptr;        ///< Carries the guns, and swings to and fro across the strip.
        std::vector<BulletPusher::Authored> mainAttackPushers;
    };

    explicit MachineGunHailZone(const Authored& authored);

    void Init(IObjectResolver& resolver, const MachineGunHailSkill& config, const Vector3& createPoint);
    void Move(const Vector3& nextPos) override;
    float Radius() const;

private:
    void Activate() override;
    Task<> Sweep();
    float PinPongPos(float current, float min, float max);
    void Fire();
    IBullet& SpawnBullet(const Transform& muzzle) const;

    Transform& _fireTargetZone;
    Transform& _gunRoot;
    std::vector<BulletPusher> _mainAttackPushers;
    const MachineGunHailSkill* _config = nullptr;
    float _dir = 1;
    ColliderBuffer _result{};
};

} // namespace fenceline
