#include "Engine/Scene/ObjectPool.h"

namespace fenceline {

ObjectPool::ObjectPool(std::string containerName, Create create, int expectedIdle, int maxIdle)
    : _container(SceneObject::Create(std::move(containerName)).GetTransform()), _create(std::move(create)),
      _maxIdle(static_cast<std::size_t>(maxIdle)) {
    _idle.reserve(static_cast<std::size_t>(expectedIdle));
}

Component& ObjectPool::Take() {
    while (!_idle.empty() && _idle.back()->Object().IsDoomed())
        _idle.pop_back();
    Component* item = nullptr;
    if (_idle.empty()) {
        item = &_create(_container);
        _authoredScale = item->GetTransform().LocalScale();
    } else {
        item = _idle.back();
        _idle.pop_back();
    }
    item->Object().SetActive(true);
    return *item;
}

void ObjectPool::Return(Component& item) {
    SceneObject& object = item.Object();
    // Only an object that is switched off can be idle, which spares the usual return the search. One that a full
    // pool discarded is doomed, and stays out even before the frame's end makes it inert.
    if (object.IsDoomed() || (!object.IsActiveSelf() && std::ranges::find(_idle, &item) != _idle.end()))
        return;
    if (_idle.size() < _maxIdle)
        _idle.push_back(&item);
    else
        object.Destroy();
    object.EndLife();
    object.SetActive(false);

    // It stays where it was in the world, but no passing scale follows it into its next life.
    object.GetTransform().SetParent(&_container);
    object.GetTransform().SetLocalScale(_authoredScale);
}

void ObjectPool::Clear() {
    for (const Component* item : std::exchange(_idle, {}))
        item->Object().Destroy();
}

} // namespace fenceline
