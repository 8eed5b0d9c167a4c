#pragma once

#include "Engine/Core/FrameListener.h"
#include "Engine/Core/Owner.h"
#include "Engine/Scene/SceneHeap.h"
#include "Engine/Scene/Transform.h"

namespace fenceline {

class IObjectResolver;
class SceneObject;

/// A piece of behaviour on a scene object. Its constructor only takes what the template authored: the object is
/// there from `OnCreate` on. Its destructor calls nothing of the game; that is what `OnDestroy` is for.
class Component : public Owner, public FrameListener, public InSceneHeap {
public:
    SceneObject& Object() const { return _transform->Object(); }
    Transform& GetTransform() const { return *_transform; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled on an active object: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isAwake; }

    /// A task that also stops when the object is deactivated.
    void StartRoutine(Task<> routine) const;

    bool OutlivesScenes() const final;

protected:
    /// Once, when the object is first active. The whole of its template has been built by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, and only after `OnCreate`.
    virtual void OnDestroy() {}
    /// Its own object has a new parent, or a new place among its siblings.
    virtual void OnReparent(Keep) {}

private:
    friend class SceneManager;
    friend class SceneObject;

    /// Brings the callbacks up to date with the state of the component and its object.
    void Sync();

    Transform* _transform = nullptr;
    void (*_inject)(IObjectResolver&, Component&) = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isAwake = false;
    bool _isStarted = false;
};

} // namespace fenceline
