#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace fenceline {

class DamageFlashVFX;
class ParticleSystem;

/// What the fence and the evil source have in common: they shudder when struck, and sink in a cloud of dust.
class BuildingView : public Component {
public:
    struct Parts {
        Transform* modelRoot = nullptr;       ///< Sinks.
        Transform* shakeModel = nullptr;      ///< Shakes; below the root.
        ParticleSystem* destroyVfx = nullptr; ///< On an object of its own, which is off until the fall.
    };

    void PrepareHitTween();
    void PlayDamageVFX();

protected:
    BuildingView(const Parts& parts, std::vector<DamageFlashVFX*> damageViews)
        : _damageViews(std::move(damageViews)), _parts(parts) {}

    void OnCreate() override;

    /// Down to the world height `depth`. `onSunk` runs on arrival, once the flashes and the dust have stopped.
    Sequence Sink(float depth, float duration, Tween::Callback onSunk);

    std::vector<DamageFlashVFX*> _damageViews;

private:
    Parts _parts;
    Tween _hitTween;
};

} // namespace fenceline
