#pragma once

#include "Engine/Scene/SceneObject.h"

#include <functional>

namespace fenceline {

/// Keeps objects that are not in use switched off under one container, and hands out the latest returned first.
/// None is made in advance.
class ObjectPool {
public:
    /// Makes one more under the container.
    using Create = std::function<Component&(Transform& container)>;

    ObjectPool(std::string containerName, Create create, int expectedIdle, int maxIdle);

    /// An active object, still under the container.
    Component& Take();
    /// Ends the object's life, which empties the handles to it. A second return is ignored.
    void Return(Component& item);
    /// Destroys the idle objects; those in use can still come back.
    void Clear();

private:
    Transform& _container;
    Create _create;
    std::size_t _maxIdle;
    Vector3 _authoredScale{1};
    std::vector<Component*> _idle;
};

} // namespace fenceline
