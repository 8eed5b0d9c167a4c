#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

class ITargetDetectorService {
public:
    virtual ~ITargetDetectorService() = default;

    /// What the last lookup wrote into.
    virtual const ColliderBuffer& Result() const = 0;

    /// The first `T` on an overlapping collider's object, which need not be the nearest.
    template <class T>
    T* TryDetectFromOverlapSphere(const Vector3& position, float radius, LayerMask mask) {
        for (const Collider* collider : Overlap(position, radius, mask))
            if (T* target = collider->Object().FindComponent<T>())
                return target;
        return nullptr;
    }

private:
    virtual std::span<Collider*> Overlap(const Vector3& position, float radius, LayerMask mask) = 0;
};

} // namespace fenceline
