/*
 * Lets a caller obtain a floating text without knowing the concrete class or how instances are
 * reused.
 */
#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class IPopupText;
class Transform;

/// Floating texts, pooled.
class IPopupFactory {
public:
    virtual ~IPopupFactory() = default;

    virtual IPopupText& Get(const Vector3& position, Transform& parent) = 0;
};

} // namespace fenceline
