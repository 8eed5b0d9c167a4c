#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/UI/Widget/IUpdatableWidget.h"

namespace fenceline {

class Camera;

/// A piece of the interface pinned to a point of the world.
class BaseWidget : public Component, public IUpdatableWidget {
public:
    void OnUpdate() override;
    /// Destroys the widget.
    void Clear() override;
    void SetParent(Transform& parent, const Vector3& localScale) override;

    /// In the world.
    virtual Vector3 TargetPoint() const = 0;

protected:
    /// An override calls this first.
    void OnCreate() override;

private:
    const Camera* _cameraMain = nullptr;
};

} // namespace fenceline
