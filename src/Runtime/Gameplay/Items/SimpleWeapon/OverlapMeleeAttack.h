#pragma once

#include "Engine/Physics/Physics.h"
#include "Runtime/Gameplay/BattleField/Targeting/ISpecialAttackTarget.h"

namespace fenceline {

class Transform;

/// What a zombie's blow and its bite share: a sphere in front of it, and the damage done inside.
class MeleeAttackBase {
public:
    struct Authored {
        Transform* attackPoint = nullptr; ///< The centre of the sphere.
        float radius = 1;
        float damage = 1;
        LayerMask mask;
    };

    Transform* AttackPoint() const { return _authored.attackPoint; }
    void SetAttackPoint(Transform& point) { _authored.attackPoint = &point; }
    float Radius() const { return _authored.radius; }
    void ChangeRadius(float radius) { _authored.radius = radius; }
    /// The wave's multiplier.
    void SetDamageMultiplier(float multiplier) { _damageMultiplier = multiplier; }

protected:
    explicit MeleeAttackBase(const Authored& authored) : _authored(authored) {}

    std::span<Collider*> Overlap();
    float Damage() const { return _authored.damage * _damageMultiplier; }

private:
    Authored _authored;
    float _damageMultiplier = 1;
    ColliderBuffer _buffer{};
};

/// The blow of a hand or a stick. It lands on every collider in reach.
class OverlapMeleeAttack final : public MeleeAttackBase {
public:
    explicit OverlapMeleeAttack(const Authored& authored) : MeleeAttackBase(authored) {}

    void PerformAttack();
};

/// The bite.
class SpecialOverlapMeleeAttack final : public MeleeAttackBase {
public:
    explicit SpecialOverlapMeleeAttack(const Authored& authored, int maxTargetsPerAttack = 1)
        : MeleeAttackBase(authored), _maxTargetsPerAttack(maxTargetsPerAttack) {}

    SpecialAttackType AttackType() const { return _attackType; }
    void SetAttackType(SpecialAttackType type) { _attackType = type; }

    void PerformAttack();

private:
    SpecialAttackType _attackType = SpecialAttackType::TurningIntoZombies;
    int _maxTargetsPerAttack;
};

} // namespace fenceline
