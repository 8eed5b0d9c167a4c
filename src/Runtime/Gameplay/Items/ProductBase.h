#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Gameplay/Items/IProductView.h"

namespace fenceline {

class BoxCollider;
class Rigidbody;

/// The base of every product item, the survivors' weapons included. Its object has a rigid body and a box collider.
class ProductBase : public Component, public IProductView {
public:
    /// Each time the item is taken from its pool.
    virtual void Init(IObjectResolver& resolver);

    void StartAutoReclaimProcess(float timer) final;
    void Drop(const Vector3& force) final;
    void JumpTo(const Vector3& targetPos, const Quaternion& targetRotation, std::function<void()> onCompleted) final;

    Vector3 MyPosition() const final { return GetTransform().Position(); }
    Quaternion MyRotation() const final { return GetTransform().Rotation(); }
    void SetPosition(const Vector3& position) final { GetTransform().SetPosition(position); }
    void SetParentAndReset(Transform* parent) final;

    void OnItemInHand() override {}
    void OnItemHandReset() override {}

protected:
    virtual void OnDrop() {}

    IObjectResolver* _resolver = nullptr;

private:
    void SetPhysical(bool isPhysical);
    Task<> SinkAsync(float delay, CancellationToken token);

    Rigidbody* _rb = nullptr;
    BoxCollider* _collider = nullptr;
    Sequence _jumpTween;
    CancellationSource _sinkCts;
};

} // namespace fenceline
