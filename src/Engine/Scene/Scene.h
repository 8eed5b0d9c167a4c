#pragma once

#include "Engine/Scene/SceneHeap.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

class Container;

/// An arena: it owns its objects and the services of its scope, and frees them only when it unloads. Its objects and
/// their components are made in its own heap, which goes with it.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    /// The objects without a parent, oldest first.
    std::vector<SceneObject*> Roots() const;
    /// Null for a scene without a `LifetimeScope`.
    IObjectResolver* Resolver() const;

    /// The first such component in the scene, active or not.
    template <class T>
    T* Find() const {
        for (const SceneObject* root : Roots())
            if (T* match = root->FindInChildren<T>(Search::IncludeInactive))
                return match;
        return nullptr;
    }

private:
    friend class SceneManager;
    friend class SceneObject;

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(const SceneObject& object);

    /// No object is active while the scene is being built.
    bool IsAwake() const { return _isAwake; }
    /// Runs the creation callbacks, then builds the scope.
    void Wake();
    /// Wakes only what was kept across scenes while it was being built.
    void WakeKept();

    std::string _name;
    SceneHeap _heap; ///< Before the objects, so that it outlives them.
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::unique_ptr<Container> _container;
    std::vector<SceneObject*> _keptAsleep; ///< Kept across scenes while this one was being built.
    bool _isAwake = false;
    bool _areEntryPointsStarted = false;
};

} // namespace fenceline
