#pragma once

#include "Engine/Engine.h"
#include "Engine/Scene/Component.h"

#include <algorithm>
#include <vector>

namespace fenceline {

class Camera;
class Lighting;
class ModelRenderer;
class ParticleSystem;
class Scenery;
class TrailRenderer;
class Vignette;

/// The enabled components of one kind, in the order they were enabled.
template <class T>
class Roster {
public:
    void Add(T& member) { _members.push_back(&member); }

    /// Searches from the back, where the short-lived ones are.
    void Remove(T& member) {
        if (const auto found = std::find(_members.rbegin(), _members.rend(), &member); found != _members.rend())
            _members.erase(std::next(found).base());
    }

    T* Latest() const { return _members.empty() ? nullptr : _members.back(); }
    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }

private:
    std::vector<T*> _members;
};

/// Everything there is to draw. Components enter when they are enabled; only the renderer walks the lists.
struct Stage final : EngineSystem {
    static Stage& Get() { return Engine::System<Stage>(); }

    Roster<Camera> cameras;
    Roster<Lighting> lightings;
    Roster<Vignette> vignettes;
    Roster<Scenery> sceneries;
    Roster<ModelRenderer> models;
    Roster<ParticleSystem> particles;
    Roster<TrailRenderer> trails;
};

/// A component that is on one of the stage's rosters for as long as it is enabled.
template <class Self, Roster<Self> Stage::* ROSTER>
class Staged : public Component {
protected:
    void OnEnable() override { (Stage::Get().*ROSTER).Add(static_cast<Self&>(*this)); }
    void OnDisable() override { (Stage::Get().*ROSTER).Remove(static_cast<Self&>(*this)); }
};

} // namespace fenceline
