/*
 * Builds the modifier that matches a type, handing it the target, the damage rate and the
 * resolver.
 */
#include "Runtime/Services/Modifiers/ModifiersFactory.h"

#include "Engine/Core/EnumNames.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/FireDamageModifier.h"

#include <fmt/core.h>
#include <stdexcept>

namespace fenceline {

// `damageTimer` is part of the interface but has no effect here.
std::unique_ptr<IDamageModifier> ModifiersFactory::CreateDamageModifier(DamageModifierType type, IDamageable& target,
                                                                        Transform& targetTR, float damagePerSecond,
                                                                        float /*damageTimer*/) {
    // Fire is the one type accepted; a new one needs its own branch ahead of this throw.
    if (type != DamageModifierType::FIRE)
        throw std::invalid_argument{fmt::format("Type {0} not found!!!", EnumNameOrNumber(type))};
    return std::make_unique<FireDamageModifier>(target, targetTR, _resolver, damagePerSecond);
}

} // namespace fenceline
