#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class Rigidbody;

/// Flags.
enum class InteractType { None = 0, Fire = 1, Explosion = 2 };

constexpr InteractType operator|(InteractType a, InteractType b) {
    return static_cast<InteractType>(static_cast<int>(a) | static_cast<int>(b));
}

class IInteractableItem {
public:
    virtual ~IInteractableItem() = default;

    /// What it reacts to.
    virtual InteractType GetInteractType() const = 0;
    /// Accepted when the item reacts to every flag of `type`.
    virtual bool TryInteract(InteractType type) = 0;
};

/// A prop on the map that fire or a blast can set off. Its object has a rigid body, which holds still until then.
class InteractItemBase : public Component, public IInteractableItem {
public:
    void Init(IObjectResolver& resolver) { _resolver = &resolver; }
    bool TryInteract(InteractType type) final;
    /// Sets it off whatever it reacts to.
    void TestInteract() { StartTask(OnInteractAsync(Lifetime())); }

protected:
    void OnCreate() override;
    virtual Task<> OnInteractAsync(CancellationToken token) = 0;

    Rigidbody* _rb = nullptr;
    IObjectResolver* _resolver = nullptr;
};

/// Accepts the call, and stays as it is.
class InertItem : public InteractItemBase {
    Task<> OnInteractAsync(CancellationToken token) final;
};

class ExplosionWoodBox final : public InertItem {
public:
    InteractType GetInteractType() const override { return InteractType::Fire | InteractType::Explosion; }
};

class FlammableTire final : public InertItem {
public:
    InteractType GetInteractType() const override { return InteractType::Fire; }
};

} // namespace fenceline
