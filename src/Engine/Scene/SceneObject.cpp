#include "Engine/Scene/SceneObject.h"

#include "Engine/Engine.h"
#include "Engine/Scene/SceneManager.h"

#include <stdexcept>

namespace fenceline {
namespace {

SceneManager& Scenes() { return Engine::Current().Scenes(); }

} // namespace

SceneObject::SceneObject(Scene& scene, std::string name, int id) : _scene(&scene), _name(std::move(name)), _id(id) {}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->Object().GetScene() : Scenes().Active();
    SceneObject& object = scene.Adopt(
        std::unique_ptr<SceneObject>{new (scene._heap) SceneObject{scene, std::move(name), Scenes().NextId()}});
    object._transform.Link(parent);
    object.SyncActivity();
    object.FollowDestroyedParent();
    return object;
}

SceneObject& SceneObject::AddChild(std::string name, const Vector3& localPosition) {
    SceneObject& child = Create(std::move(name), &_transform);
    child._transform.SetLocalPosition(localPosition);
    return child;
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive)
        SyncActivity();
}

CancellationToken SceneObject::WhileActive() const {
    return _isActive ? _activeSpan.Token() : CancellationSource{}.Token();
}

void SceneObject::Destroy() {
    _isDoomed = true;
    Scenes().QueueDestroy(*this);
}

void SceneObject::KeepAcrossScenes() {
    if (_transform.Parent())
        throw std::logic_error{_name + " is not a root, so it can't leave its scene"};
    std::vector<SceneObject*> tree;
    CollectTree(tree);
    Scene& lasting = Scenes().Lasting();
    // Kept while its scene is built, it sleeps as that scene does, and wakes with it.
    if (_scene != &lasting && !_scene->IsAwake())
        _scene->_keptAsleep.push_back(this);
    for (SceneObject* object : tree) {
        if (object->_scene == &lasting)
            continue;
        // Its memory lies among that of its scene's other objects, so the scene's pages so far go to the lasting heap.
        lasting._heap.Adopt(object->_scene->_heap);
        lasting.Adopt(object->_scene->Release(*object));
        object->_scene = &lasting;
        // What it and its components started while they were the scene's goes on with them.
        Engine::Current().KeepAcrossScenes(*object);
        for (const auto& component : object->_components)
            Engine::Current().KeepAcrossScenes(*component);
    }
}

bool SceneObject::OutlivesScenes() const { return _scene == &Scenes().Lasting(); }

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const Transform* child : _transform.Children()) {
        if (child->Object()._name == name)
            return &child->Object();
        if (SceneObject* descendant = child->Object().FindChild(name))
            return descendant;
    }
    return nullptr;
}

SceneObject& SceneObject::GetChild(std::string_view name) const {
    SceneObject* child = FindChild(name);
    if (!child)
        FailMissing(name);
    return *child;
}

void SceneObject::InjectAll(IObjectResolver& resolver) const {
    for (Component* component : FindAllInChildren<Component>(Search::IncludeInactive))
        if (component->_inject)
            component->_inject(resolver, *component);
}

SceneHeap& SceneObject::Heap() const { return _scene->_heap; }

void SceneObject::FailMissing(std::string_view what) const {
    throw std::logic_error{fmt::format("{} has no {}", _name, what)};
}

void SceneObject::Attach(std::unique_ptr<Component> component, Hooks hooks) {
    Component& added = *_components.emplace_back(std::move(component));
    added._transform = &_transform;
    Scenes().Listen(added, hooks);
    added.Sync();
}

// Callbacks may add components, so the loops that make them go by index.
// NOLINTBEGIN(modernize-loop-convert)

void SceneObject::OnReparent(Keep keep) {
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->OnReparent(keep);
    SyncActivity();
}

void SceneObject::SetHeldBack(bool isHeldBack) {
    _isHeldBack = isHeldBack;
    SyncActivity();
}

void SceneObject::SyncActivity() {
    // The flags first, so that every callback sees the whole tree in its new state.
    std::vector<SceneObject*> changed;
    SpreadActivity(changed);
    for (const SceneObject* object : changed)
        for (std::size_t i = 0; i < object->_components.size(); ++i)
            object->_components[i]->Sync();
}

void SceneObject::SpreadActivity(std::vector<SceneObject*>& changed) {
    const Transform* parent = _transform.Parent();
    const bool isActive = _isActiveSelf && !_isHeldBack && (parent ? parent->Object()._isActive : _scene->IsAwake());
    if (std::exchange(_isActive, isActive) == isActive)
        return;
    if (!isActive)
        _activeSpan.Reset();
    if (!_components.empty())
        changed.push_back(this);
    for (const Transform* child : _transform.Children())
        child->Object().SpreadActivity(changed);
}

void SceneObject::CollectTree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (const Transform* child : _transform.Children())
        child->Object().CollectTree(objects);
}

void SceneObject::CollectLiving(std::vector<SceneObject*>& objects) {
    if (!IsDestroyed())
        objects.push_back(this);
    for (const Transform* child : _transform.Children())
        child->Object().CollectLiving(objects);
}

void SceneObject::FollowDestroyedParent() {
    // Under an inert parent it would never be destroyed, and so never forgotten before its scene's memory goes.
    if (const Transform* parent = _transform.Parent(); parent && parent->Object().IsDestroyed())
        Destroy();
}

void SceneObject::DestroyNow() {
    if (IsDestroyed())
        return;
    SetHeldBack(true);
    // A destruction callback may make a child under any member of the tree, which the walk before it didn't see, and
    // which no one else would ever destroy: so walk again until a walk finds nothing new.
    for (std::vector<SceneObject*> tree; (tree.clear(), CollectLiving(tree), !tree.empty());)
        for (SceneObject* object : tree) {
            // A destruction callback may have taken a descendant elsewhere, such as back to its pool.
            if (!object->_transform.IsInside(_transform) || object->IsDestroyed())
                continue;
            object->_isHeldBack = true;
            for (std::size_t i = 0; i < object->_components.size(); ++i) {
                Component& component = *object->_components[i];
                if (component._isCreated)
                    Log::Guarded([&component] { component.OnDestroy(); });
                component.EndLifetime();
            }
            object->EndLife();
            object->EndLifetime();
        }
    _transform.Link(nullptr);
}

// NOLINTEND(modernize-loop-convert)

} // namespace fenceline
