#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/LayerMask.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fenceline {

class Scene;

/// Whether a search of the hierarchy looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene, with a transform and components. Its memory, and theirs, stays until the scene unloads,
/// so a plain pointer is safe for the scene's life even after `Destroy`.
class SceneObject final : public Owner, public InSceneHeap {
public:
    /// An empty object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    SceneObject& AddChild(std::string name, const Vector3& localPosition = {});

    /// Unique in a run, and the same in every run.
    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    /// Its own switch, whatever its ancestors say.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);
    /// Cancelled when the object next becomes inactive.
    CancellationToken WhileActive() const;

    /// Makes the object and its descendants inert at the end of the frame.
    void Destroy();
    /// `Destroy` has been called on it, though it may stay alive until the frame ends.
    bool IsDoomed() const { return _isDoomed || IsDestroyed(); }

    /// Counts the lives of a pooled object; see `Handle`.
    int Life() const { return _life; }
    void EndLife() { ++_life; }

    /// Moves a root and its descendants out of their scene, so that they survive every load. Their memory lies among
    /// that of the scene's other objects, so every page that the scene has taken so far stays for the rest of the run,
    /// even once they are destroyed: keep what is made early in a small scene, as the loading screen is.
    void KeepAcrossScenes();
    bool OutlivesScenes() const override;

    template <std::derived_from<Component> T, class... Args>
        requires FitsSceneHeap<T>
    T& AddComponent(Args&&... args) {
        T* component = new (Heap()) T(std::forward<Args>(args)...);
        if constexpr (Injectable<T>)
            static_cast<Component*>(component)->_inject = [](IObjectResolver& resolver, Component& target) {
                resolver.Inject(static_cast<T&>(target));
            };
        Attach(std::unique_ptr<Component>{component}, HooksOf<T>());
        return *component;
    }

    /// Lets the authored fields be named at the call: `AddComponent<LootCoin>({.jumpHeight = 2})`.
    template <std::derived_from<Component> T>
        requires FitsSceneHeap<T>
    T& AddComponent(typename T::Authored authored) {
        return AddComponent<T, typename T::Authored>(std::move(authored));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be any interface; null when there is none.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// For a component that the template promises: throws when it is missing.
    template <class T>
    T& GetComponent() const {
        return Require(FindComponent<T>());
    }

    /// Looks at this object, then its ancestors.
    template <class T>
    T* FindInParents() const {
        if (T* match = FindComponent<T>())
            return match;
        return _transform.Parent() ? _transform.Parent()->Object().FindInParents<T>() : nullptr;
    }

    /// Looks at this object, then its descendants depth first.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        T* match = nullptr;
        Walk(search, [&](const SceneObject& object) { return (match = object.FindComponent<T>()) == nullptr; });
        return match;
    }

    template <class T>
    T& GetInChildren(Search search = Search::ActiveOnly) const {
        return Require(FindInChildren<T>(search));
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        Walk(search, [&](const SceneObject& object) {
            for (const auto& component : object._components)
                if (T* match = dynamic_cast<T*>(component.get()))
                    matches.push_back(match);
            return true;
        });
        return matches;
    }

    /// The first descendant of that name, active or not.
    SceneObject* FindChild(std::string_view name) const;
    SceneObject& GetChild(std::string_view name) const;

    /// Calls `Construct` on every component of this object and its descendants that has one.
    void InjectAll(IObjectResolver& resolver) const;

    /// The frame's calls that a component class overrides; it is not bothered with the others.
    struct Hooks {
        bool physicsStep;
        bool frame;
        bool lateFrame;
    };

private:
    friend class Scene;
    friend class SceneManager;
    friend class TemplateBuild;
    friend class Transform;

    SceneObject(Scene& scene, std::string name, int id);

    template <class T>
    static constexpr Hooks HooksOf() {
        using Inherited = void (FrameListener::*)();
        return {!requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
    }
    , !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
        !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
};
} // namespace fenceline

/// Visits this object and its descendants until `visit` answers false.
template <class Visit>
bool Walk(Search search, const Visit& visit) const {
    if (!visit(*this))
        return false;
    for (const Transform* child : _transform.Children())
        if (search == Search::IncludeInactive || child->Object()._isActiveSelf)
            if (!child->Object().Walk(search, visit))
                return false;
    return true;
}

template <class T>
T& Require(T* component) const {
    if (!component)
        FailMissing(TypeOf<T>()->name);
    return *component;
}

SceneHeap& Heap() const;
[[noreturn]] void FailMissing(std::string_view what) const;
void Attach(std::unique_ptr<Component> component, Hooks hooks);
void OnReparent(Keep keep);
void SetHeldBack(bool isHeldBack);
void SyncActivity();
void SpreadActivity(std::vector<SceneObject*>& changed);
void CollectTree(std::vector<SceneObject*>& objects);
/// The same, but leaving out those already destroyed.
void CollectLiving(std::vector<SceneObject*>& objects);
/// What goes under a destroyed object is destroyed too, at the end of the frame, as if it had been there before.
void FollowDestroyedParent();
void DestroyNow();

Transform _transform{*this};
std::vector<std::unique_ptr<Component>> _components;
Scene* _scene;
std::string _name;
CancellationSource _activeSpan;
int _id;
int _life = 0;
Layer _layer{};
bool _isActiveSelf = true;
bool _isActive = false;
bool _isHeldBack = false; ///< Inactive whatever its switch says: while it is being built, and once destroyed.
bool _isDoomed = false;
}
;

} // namespace fenceline
