#pragma once

#include "Engine/Core/Color.h"
#include "Runtime/Gameplay/Fortifications/BuildingView.h"
#include "Runtime/Gameplay/UI/Elements/UIFastAndSlowProgressBar.h"

namespace fenceline {

class Image;
class NavObstacle;
struct HealthChange;

/// The wall's body, and the bar that hangs over it.
class FenceView final : public BuildingView {
public:
    struct Authored {
        Parts parts;
        std::vector<DamageFlashVFX*> damageViews;
        std::vector<NavObstacle*> obstacles;
        SceneObject* hpBarRoot = nullptr;
        UIFastAndSlowProgressBarWorld* hpBar = nullptr;
        Image* hpBarImage = nullptr;
        std::vector<Color> hpBarColorGradient; ///< Evenly spaced, from empty to full; at least two.
    };
    explicit FenceView(Authored authored)
        : BuildingView(authored.parts, authored.damageViews), _authored(std::move(authored)) {}

    void Init() { PrepareHitTween(); }
    void ShowHp(const HealthChange& hp);
    void HideHpBar();
    /// The way through is open from the start.
    void StartDestructionProcess(Tween::Callback onCompleted);

private:
    Authored _authored;
};

} // namespace fenceline
