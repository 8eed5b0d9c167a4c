/*
 * Defines how a damage modifier is made for a target without naming its concrete class.
 */
#pragma once

#include "Runtime/Gameplay/BattleField/Targeting/IModifierTarget.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/IDamageModifier.h"
#include <memory>

namespace fenceline {

class IDamageable;
class Transform;

class IModifiersFactory {
public:
    virtual ~IModifiersFactory() = default;

    // The caller owns the result. The target and its transform are passed by reference and stay
    // the caller's to keep alive.
    virtual std::unique_ptr<IDamageModifier> CreateDamageModifier(DamageModifierType type, IDamageable& target,
                                                                  Transform& targetTR, float damagePerSecond,
                                                                  float damageTimer) = 0;
};

} // namespace fenceline
