#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"

namespace fenceline {

/// Spins its object, like the rays behind a prize.
class RotateUIElement final : public Component {
public:
    struct Authored {
        float rotateSpeed = 60; ///< Degrees per second.
        Vector3 rotateAxis{0, 0, 1};
    };

    explicit RotateUIElement(Authored authored) : _authored(authored) {}

    void OnFrame() override {
        const Quaternion turn = FromEuler(_authored.rotateAxis * (_authored.rotateSpeed * Time::DeltaTime()));
        GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
    }

private:
    Authored _authored;
};

} // namespace fenceline
