/*
 * Breaks a body in two phases: `Destruct` hides the whole model and throws its pieces, and
 * `SinkAsync` later takes them from physics and lowers them frame by frame. `ResetAndDisable`
 * stops that at any point and makes the body whole, and does nothing if it wasn't broken.
 */
#include "Runtime/Gameplay/Characters/Destruction/BodyDestructor.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/Characters/Destruction/BodyPart.h"

namespace fenceline {
namespace {

/// Of the whole process, before the pieces begin to sink.
constexpr float TUMBLE_SHARE = 0.6f;
// In the 2.4 seconds that remain after the tumbling, a piece sinks at most about 0.72 units, short
// of the one unit it aims for.
constexpr float SINK_SPEED = 0.3f;

} // namespace

void BodyDestructor::OnCreate() { _parts = Object().FindAllInChildren<BodyPart>(); }

void BodyDestructor::ResetAndDisable() {
    if (!std::exchange(_isBroken, false))
        return;
    // Cancelled before the pieces return to their limbs, or the routine could pull them down
    // again.
    _sinkCts.Cancel();
    ShowWhole(true);
    for (BodyPart* part : _parts)
        part->ResetAndDisable();
}

void BodyDestructor::Destruct(std::function<void()> onCompleted) {
    _isBroken = true;
    ShowWhole(false);
    for (BodyPart* part : _parts) {
        const Vector3 scatter = Random().InsideUnitSphere();
        // The upward part lies between 1 and 2, so no piece is thrown downwards: a scatter height
        // of -0.5 gives 1, and 0.4 gives 1.4.
        const Vector3 direction{scatter.x, 1 + Clamp01(scatter.y), scatter.z};
        part->Throw(direction * Random().Range(_authored.force.Min(), _authored.force.Max()));
    }
    StartRoutine(SinkAsync(std::move(onCompleted), _sinkCts.Renew()));
}

void BodyDestructor::ShowWhole(bool isWhole) {
    for (ModelRenderer* body : _authored.mainBodyParts)
        body->SetEnabled(isWhole);
    _authored.animator->SetEnabled(isWhole);
}

Task<> BodyDestructor::SinkAsync(std::function<void()> onCompleted, CancellationToken token) {
    co_await Delay(PROCESS_DURATION * TUMBLE_SHARE, token);
    for (BodyPart* part : _parts) {
        // Physics goes first, since an active collider would keep the piece lying on the ground.
        part->DisablePhysics();
        part->FixedTargetMoveUndergroundPosition();
    }
    for (float timer = PROCESS_DURATION * (1 - TUMBLE_SHARE); timer > 0; timer -= Time::DeltaTime()) {
        for (BodyPart* part : _parts)
            part->MoveUnderground(SINK_SPEED);
        co_await NextFrame(token);
    }
    onCompleted();
}

} // namespace fenceline
