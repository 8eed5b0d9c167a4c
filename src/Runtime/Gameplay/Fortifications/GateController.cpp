/*
 * Opens and shuts the gate's doors according to a set of survivors in range. Trigger events update
 * the set at once and a periodic scan rebuilds it, while each frame only moves the doors towards
 * the state it implies. Activate must come first, since it finds the collider that the scan reads.
 */
#include "Runtime/Gameplay/Fortifications/GateController.h"

#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/Characters/ISurvivor.h"

namespace fenceline {
namespace {

constexpr float RESCAN_INTERVAL = 2;

// Null for anything that isn't a survivor.
const ISurvivor* SurvivorOf(const Collider& collider) { return collider.Object().FindComponent<ISurvivor>(); }

} // namespace

void GateController::Activate() {
    _collider = &Object().GetComponent<BoxCollider>();
    _collider->SetSize(_authored.detectBox);
    _collider->SetTrigger(true);
    _collider->SetEnabled(true);
    _authored.doorway->SetEnabled(false);
    _isActive = true;
}

void GateController::OnFrame() {
    if (!_isActive)
        return;
    Slide(*_authored.rightDoor, 1);
    Slide(*_authored.leftDoor, -1);
}

void GateController::OnPhysicsStep() {
    if (!_isActive)
        return;
    // The timer starts at 0, so the first physics step after activation scans at once and finds
    // survivors already standing there; later scans come about 2 seconds apart.
    _rescanTimer -= Time::PHYSICS_STEP;
    if (_rescanTimer <= 0) {
        _rescanTimer = RESCAN_INTERVAL;
        Rescan();
    }
}

void GateController::OnTriggerEnter(Collider& other) {
    if (const ISurvivor* survivor = SurvivorOf(other))
        _unitsInRadius.insert(survivor);
    TryChangeState();
}

void GateController::OnTriggerExit(Collider& other) {
    // For other colliders this erases null, which is never inserted, so nothing changes.
    _unitsInRadius.erase(SurvivorOf(other));
    TryChangeState();
}

void GateController::Slide(Transform& door, float side) const {
    // With an open distance of 1, the right door heads for local x 1 and the left for -1; both
    // return to 0 when shut.
    const Vector3 target{_isOpen ? side * _authored.openDistance : 0, 0, 0};
    door.SetLocalPosition(MoveTowards(door.LocalPosition(), target, _authored.moveSpeed * Time::DeltaTime()));
}

// Catches those who vanished without walking out.
void GateController::Rescan() {
    // The open state is updated only after the refill, so emptying the set doesn't make the doors
    // twitch.
    _unitsInRadius.clear();
    const Transform& gate = GetTransform();
    for (const Collider* collider : Physics::OverlapBox(gate.Position(), _collider->GetBounds().extents,
                                                        gate.Rotation(), _authored.survivorLayer, _buffer))
        if (const ISurvivor* survivor = SurvivorOf(*collider))
            _unitsInRadius.insert(survivor);
    TryChangeState();
}

} // namespace fenceline
