#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class Collider;
class ModelRenderer;
class Rigidbody;

/// One piece of a body that can break. Until then it hangs unseen on its limb's joint. Its object also carries a
/// `ModelRenderer`, a collider and a `Rigidbody`.
class BodyPart final : public Component {
public:
    /// Back on its limb, and hidden.
    void ResetAndDisable();
    /// Shows it where the limb is, and hands it to physics with an impulse.
    void Throw(const Vector3& force);
    void DisablePhysics() { SetPhysical(false); }
    /// Chooses where to sink to: one unit below where it lies.
    void FixedTargetMoveUndergroundPosition();
    /// One frame's worth, at that many units a second.
    void MoveUnderground(float speed);

private:
    void OnCreate() override;
    void SetPhysical(bool isPhysical);

    Rigidbody* _rb = nullptr;
    Collider* _collider = nullptr;
    ModelRenderer* _renderer = nullptr;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale;
    Vector3 _targetPos;
};

} // namespace fenceline
