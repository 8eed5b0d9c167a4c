#pragma once

#include "Engine/Scene/SceneObject.h"

namespace fenceline {

/// Remembers one life of a component, or of an interface that a component implements. It reads as empty once the
/// object has gone back to its pool or been destroyed, even if the pool has handed it out again since.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target) { // NOLINT(google-explicit-constructor)
        if (const auto* component = dynamic_cast<const Component*>(target)) {
            _object = &component->Object();
            _life = _object->Life();
        }
    }

    T* Get() const { return !_object || _object->Life() == _life ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _target = nullptr;
    const SceneObject* _object = nullptr;
    int _life = 0;
};

} // namespace fenceline
