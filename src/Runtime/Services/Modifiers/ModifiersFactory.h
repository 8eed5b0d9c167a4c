/*
 * Declares the factory that passes one shared resolver to the modifiers it makes.
 */
#pragma once

#include "Runtime/Services/Modifiers/IModifiersFactory.h"

namespace fenceline {

class IObjectResolver;

class ModifiersFactory final : public IModifiersFactory {
public:
    explicit ModifiersFactory(IObjectResolver& resolver) : _resolver(resolver) {}

    std::unique_ptr<IDamageModifier> CreateDamageModifier(DamageModifierType type, IDamageable& target,
                                                          Transform& targetTR, float damagePerSecond,
                                                          float damageTimer) override;

private:
    // Handed on to each new modifier, so the resolver has to outlive the factory and can't be
    // replaced after construction.
    IObjectResolver& _resolver;
};

} // namespace fenceline
