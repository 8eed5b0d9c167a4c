#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class Transform;

/// A widget as the gameplay screen's follow list sees it.
class IUpdatableWidget {
public:
    virtual ~IUpdatableWidget() = default;

    /// Once a frame, after everything has moved. It must not add widgets to the screen or remove any.
    virtual void OnUpdate() = 0;
    virtual void Clear() = 0;
    virtual void SetParent(Transform& parent, const Vector3& localScale) = 0;
};

} // namespace fenceline
