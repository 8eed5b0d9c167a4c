#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

/// Turns a unit's visible body toward where the unit looks.
class CharacterView final : public Component {
public:
    struct Authored {
        Transform* modelRoot = nullptr;
        float rotationDegreesDelta = 360; ///< Degrees per second.
    };

    explicit CharacterView(Authored authored) : _authored(authored) {}

    Vector3 LookTarget() const { return _lookTarget; }
    void SetLookTarget(const Vector3& point) { _lookTarget = point; }
    void SetRotateDirection(const Vector3& direction) { _rotateDirection = direction; }
    void SetEnableUpdate(bool isEnabled) { _isCanUpdate = isEnabled; }

    Quaternion LookDirection() const;
    Vector3 BodyForward() const { return LookDirection() * FORWARD; }
    Vector3 BodyRight() const { return LookDirection() * RIGHT; }

    /// At every spawn.
    void Prepare();
    void OnUpdate();
    /// One frame's worth of turning.
    void ManualRotateView(const Vector3& direction);

private:
    void OnCreate() override;

    Authored _authored;
    Vector3 _lookTarget;
    Vector3 _rotateDirection;
    bool _isCanUpdate = true;
};

} // namespace fenceline
