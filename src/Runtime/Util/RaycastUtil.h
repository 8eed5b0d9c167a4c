#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Layers.h"

namespace fenceline::RaycastUtil {

/// The first `T` on the object that the ray hits, or on its ancestors. An empty mask means the default layer.
template <class T>
T* TryGetComponent(const Ray& ray, float distance, LayerMask layerMask) {
    const auto hit = Physics::Raycast(ray, distance, layerMask.IsEmpty() ? LayerMask::Of(Layer::Default) : layerMask);
    return hit ? hit->collider->Object().FindInParents<T>() : nullptr;
}

template <class T>
T* TryGetComponent(const Ray& ray, LayerMask layerMask) {
    return TryGetComponent<T>(ray, 1000, layerMask);
}

} // namespace fenceline::RaycastUtil
