#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace fenceline {

class ConveyerLinePartView;
class ParticleSystem;

/// A machine's model: hidden until the machine starts, and smoking and pulsing while it works.
class ProductionMachineView final : public Component {
public:
    struct Authored {
        Transform* model = nullptr; ///< With a `MachineHeadModelTag` below it.
        ParticleSystem* smokeVfx = nullptr;
    };
    explicit ProductionMachineView(Authored authored) : _authored(authored) {}

    void Init();
    void Hide();
    /// The model leaps from `startPos` to its place.
    void Show(const Vector3& startPos);

    void PlayAnimationWork();
    void StopAnimationWork();
    void StopAnimation();
    void ShakeAnim();
    void UpdateConveyerMoving(float offset);

private:
    void OnCreate() override;

    Authored _authored;
    Transform* _machineViewTransform = nullptr;
    std::vector<ConveyerLinePartView*> _conveyerViewParts;
    Tween _sec;
};

} // namespace fenceline
