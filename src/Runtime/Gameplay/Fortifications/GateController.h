#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"

#include <unordered_set>

namespace fenceline {

class ISurvivor;
class NavObstacle;

/// Two sliding doors. Once activated, they stand open while a survivor is in the box collider on its object.
class GateController final : public Component, public ITriggerListener {
public:
    struct Authored {
        Transform* leftDoor = nullptr; ///< Each is shut at its parent's origin.
        Transform* rightDoor = nullptr;
        NavObstacle* doorway = nullptr; ///< Keeps a crowd from pushing zombies through the shut doors.
        float moveSpeed = 5;            ///< Units per second.
        float openDistance = 1;
        Vector3 detectBox{2, 1, 0.7f};
        LayerMask survivorLayer;
    };
    explicit GateController(Authored authored) : _authored(authored) {}

    void Activate();
    bool IsOpen() const { return _isOpen; }
    void TryChangeState() { _isOpen = !_unitsInRadius.empty(); }

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Slide(Transform& door, float side) const;
    void Rescan();

    Authored _authored;
    BoxCollider* _collider = nullptr;
    std::unordered_set<const ISurvivor*> _unitsInRadius;
    ColliderBuffer _buffer{};
    float _rescanTimer = 0;
    bool _isOpen = false;
    bool _isActive = false;
};

} // namespace fenceline
