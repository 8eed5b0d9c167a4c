/*
 * Shows the fence's health on its bar and lowers the wall when it falls. Text, fill and colour all
 * come from the same change, so they stay in step.
 */
#include "Runtime/Gameplay/Fortifications/FenceView.h"

#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Runtime/Gameplay/Characters/Components/HealthComponent.h"

namespace fenceline {
namespace {

constexpr float SUNK_HEIGHT = -1.5f;
constexpr float SINK_DURATION = 3;

Color Evaluate(const std::vector<Color>& gradient, float t) {
    const float place = Clamp01(t) * static_cast<float>(gradient.size() - 1);
    // Capped so that a full bar still has a next colour. With three colours, 0.75 gives place 1.5,
    // halfway from the second to the third; 1 gives place 2, stop 1, and so the third.
    const std::size_t stop = std::min(static_cast<std::size_t>(place), gradient.size() - 2);
    return Lerp(gradient[stop], gradient[stop + 1], place - static_cast<float>(stop));
}

} // namespace

void FenceView::ShowHp(const HealthChange& hp) {
    _authored.hpBar->SetBarTextValue(fmt::format("{}/{}", RoundToInt(hp.current), RoundToInt(hp.max)));
    // The bar needs both fractions, before and after the change, each measured against the present
    // maximum.
    _authored.hpBar->SetProgress(hp.previous / hp.max, hp.current / hp.max);
    _authored.hpBarImage->SetColor(Evaluate(_authored.hpBarColorGradient, hp.current / hp.max));
}

void FenceView::HideHpBar() { _authored.hpBarRoot->SetActive(false); }

void FenceView::StartDestructionProcess(Tween::Callback onCompleted) {
    for (NavObstacle* obstacle : _authored.obstacles)
        obstacle->SetEnabled(false);
    Sink(SUNK_HEIGHT, SINK_DURATION, std::move(onCompleted));
}

} // namespace fenceline
