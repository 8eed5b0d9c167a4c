/*
 * Moves a pooled product by a tweened jump, a physical drop or a timed sinking that ends in
 * Reclaim. Init has to come first at each take from the pool, as it finds the components and stops
 * a jump or sinking left from the last use. SetPhysical switches collider and body together, so an
 * item is either simulated or moved by code.
 */
#include "Runtime/Gameplay/Items/ProductBase.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"

namespace fenceline {

namespace {

const Vector3 WILDEST_TUMBLE{359, 67, 32};
constexpr float JUMP_HEIGHT = 3;
constexpr float JUMP_TIME = 1;
constexpr float SUNK_HEIGHT = -1;
constexpr float SINK_TIME = 2;

} // namespace

void ProductBase::Init(IObjectResolver& resolver) {
    _resolver = &resolver;
    // The components stay with the object, so they are looked up on the first take only.
    if (!_rb) {
        _rb = &Object().GetComponent<Rigidbody>();
        _collider = &Object().GetComponent<BoxCollider>();
    }
    SetPhysical(false);
    _sinkCts.Cancel();
    _jumpTween.Kill();
}

void ProductBase::JumpTo(const Vector3& targetPos, const Quaternion& targetRotation,
                         std::function<void()> onCompleted) {
    Transform& item = GetTransform();
    // One random factor scales all three angles: at 0.5 the tumble starts from (179.5, 33.5, 16).
    item.SetRotation(FromEuler(WILDEST_TUMBLE * (1 - Random().Value())));

    _jumpTween = Sequence{*this}
                     .Append(Tweens::Rotate(item, targetRotation, JUMP_TIME))
                     .Join(Tweens::Jump(item, targetPos, JUMP_HEIGHT, 1, JUMP_TIME));
    _jumpTween.OnComplete([&item, onCompleted = std::move(onCompleted)] {
        // Reset before the callback, so that a rotation the callback sets is kept.
        item.SetRotation({});
        if (onCompleted)
            onCompleted();
    });
}

void ProductBase::Drop(const Vector3& force) {
    SetPhysical(true);
    _rb->Halt();
    _rb->AddForce(force);
    OnDrop();
}

void ProductBase::StartAutoReclaimProcess(float timer) { StartRoutine(SinkAsync(timer, _sinkCts.Renew())); }

void ProductBase::SetParentAndReset(Transform* parent) {
    GetTransform().SetParent(parent);
    GetTransform().SetLocalPosition({});
    GetTransform().SetLocalRotation({});
}

void ProductBase::SetPhysical(bool isPhysical) {
    _collider->SetEnabled(isPhysical);
    _rb->SetKinematic(!isPhysical);
}

Task<> ProductBase::SinkAsync(float delay, CancellationToken token) {
    co_await Delay(delay, token);
    // With physics off, the ground can't stop the item and gravity doesn't add to the steps below.
    SetPhysical(false);

    Vector3 position = MyPosition();
    // The speed follows from the starting height, so sinking takes two seconds from anywhere: from
    // y = 3 it is (3 + 1) / 2 = 2 units a second. An item already at -1 or lower is reclaimed at
    // once.
    const float speed = (position.y - SUNK_HEIGHT) / SINK_TIME;
    while (position.y > SUNK_HEIGHT) {
        co_await NextFrame(token);
        position.y -= speed * Time::DeltaTime();
        SetPosition(position);
    }
    Reclaim();
}

} // namespace fenceline
