#pragma once

#include "Engine/Scene/SceneObject.h"

#include <functional>

namespace fenceline {

/// How to make one kind of object: a function that fills an empty root with children and components, and answers the
/// main component. No callback runs until it has returned.
template <class T>
using Template = std::function<T&(SceneObject& root)>;

/// Keeps a new root asleep while its template fills it.
class TemplateBuild {
public:
    TemplateBuild(TypeId type, bool hasTemplate, Transform* parent);

    SceneObject& Root() const { return _root; }
    void Wake() const { _root.SetHeldBack(false); }

private:
    SceneObject& _root;
};

/// The template's own pose is taken as local to `parent`.
template <class T>
T& Instantiate(const Template<T>& source, Transform* parent = nullptr) {
    const TemplateBuild build{TypeOf<T>(), source != nullptr, parent};
    T& main = source(build.Root());
    build.Wake();
    return main;
}

/// The world pose is set before any callback runs.
template <class T>
T& Instantiate(const Template<T>& source, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    const TemplateBuild build{TypeOf<T>(), source != nullptr, parent};
    T& main = source(build.Root());
    build.Root().GetTransform().SetPose(position, rotation);
    build.Wake();
    return main;
}

} // namespace fenceline
