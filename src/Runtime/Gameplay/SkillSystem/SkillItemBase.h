#pragma once

#include "Engine/Core/Math.h"
#include "Engine/UI/Sprite.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/SkillSystem/SkillType.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace fenceline {

struct SkillItemBase {
    const Sprite* Icon = nullptr;
    std::string Title = "Title";
    float BaseDamage = 20;     ///< In the first wave.
    float GrowthRatio = 0.3f;  ///< Per wave.
    float MovementSpeed = 100; ///< How fast the zone follows the finger, and how fast the missile flies.

    virtual ~SkillItemBase() = default;
    virtual SkillType Type() const = 0;
};
BOOST_DESCRIBE_STRUCT(SkillItemBase, (), (Icon, Title, BaseDamage, GrowthRatio, MovementSpeed))

struct MachineGunHailSkill final : SkillItemBase {
    Vector3 ZoneSize; ///< x is the length of the sweep and y its width.
    float PushBulletSpeed = 30;
    float FireCooldown = 0.25f;     ///< Seconds between two volleys.
    float MoveForwardSpeed = 3;     ///< Sweeps per second.
    float MoveHorizontalSpeed = 10; ///< Of the guns' swing, in units per second.
    LayerMask EvilLayer;

    SkillType Type() const override { return SkillType::MACHINE_GUN_HAIL; }
};
BOOST_DESCRIBE_STRUCT(MachineGunHailSkill, (SkillItemBase),
                      (ZoneSize, PushBulletSpeed, FireCooldown, MoveForwardSpeed, MoveHorizontalSpeed, EvilLayer))

struct MissileStrikeSkill final : SkillItemBase {
    float ExpRadius = 4;
    float CreateMissileRadius = 20; ///< How high the missile starts, and how far to the side at most.

    SkillType Type() const override { return SkillType::MISSILE_STRIKE; }
};
BOOST_DESCRIBE_STRUCT(MissileStrikeSkill, (SkillItemBase), (ExpRadius, CreateMissileRadius))

/// Written with its class as the only key: {"MissileStrikeSkill": {"ExpRadius": 3}}.
void ReadJson(const JsonNode& node, std::shared_ptr<const SkillItemBase>& item);

} // namespace fenceline
