/*
 * Holds a scene's objects and brings them to life together once they are built. Wake syncs
 * activity down from the roots, wakes what was moved out meanwhile, and only then builds the
 * container from a scope found among the objects.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/LifetimeScope.h"

namespace fenceline {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : _objects)
        if (!object->GetTransform().Parent() && !object->IsDestroyed())
            roots.push_back(object.get());
    return roots;
}

IObjectResolver* Scene::Resolver() const { return _container.get(); }

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object) { return *_objects.emplace_back(std::move(object)); }

// The object must belong to this scene, as the slot is used without a test for the end.
std::unique_ptr<SceneObject> Scene::Release(const SceneObject& object) {
    const auto slot = std::ranges::find(_objects, &object, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> released = std::move(*slot);
    _objects.erase(slot);
    return released;
}

void Scene::Wake() {
    // Set first, because a root takes its activity from this flag.
    _isAwake = true;
    for (SceneObject* root : Roots())
        root->SyncActivity();
    WakeKept();

    if (auto* scope = Find<LifetimeScope>()) {
        _container = std::make_unique<Container>();
        scope->Configure(*_container);
        _container->Build();
    }
}

void Scene::WakeKept() {
    for (SceneObject* kept : std::exchange(_keptAsleep, {}))
        kept->SyncActivity();
}

} // namespace fenceline
