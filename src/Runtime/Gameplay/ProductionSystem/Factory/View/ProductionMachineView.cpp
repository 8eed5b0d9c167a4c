/*
 * Shows or hides a machine's model and plays its working effects. One looping pulse is built at
 * creation and left paused, and starting or stopping work restarts or pauses it together with the
 * smoke. Init collects the conveyor segments that UpdateConveyerMoving drives.
 */
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ProductionMachineView.h"

#include "Engine/Core/Random.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/ProductionTags.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ConveyerLinePartView.h"
#include "Runtime/Gameplay/UpgradeSystem/PopIn.h"

namespace fenceline {

void ProductionMachineView::OnCreate() {
    _machineViewTransform = &Object().GetInChildren<MachineHeadModelTag>(Search::IncludeInactive).GetTransform();
    _authored.smokeVfx->Object().SetActive(true);
    _authored.smokeVfx->Stop();

    // Drawn once, so a machine keeps its own pulse. The floor keeps the squash slight: a draw of
    // 0.3 becomes 0.85.
    const float squash = std::max(Random().Value(), 0.85f);
    _sec = Sequence{*this}
               .Append(Tweens::Scale(*_machineViewTransform, {1.1f, squash, 1.1f}, 0.5f))
               .Append(Tweens::Scale(*_machineViewTransform, 1, 0.3f))
               .SetLoops(Tween::FOREVER)
               .Pause();
}

void ProductionMachineView::Init() {
    _conveyerViewParts = Object().FindAllInChildren<ConveyerLinePartView>(Search::IncludeInactive);
}

void ProductionMachineView::Hide() { _authored.model->Object().SetActive(false); }

void ProductionMachineView::Show(const Vector3& startPos) {
    _authored.model->Object().SetActive(true);
    // The pop-in is started after the model is put at startPos, so that it sets out from there.
    _authored.model->SetPosition(startPos);
    PlayPopIn(*_authored.model);
}

void ProductionMachineView::PlayAnimationWork() {
    _authored.smokeVfx->Play();
    ShakeAnim();
}

void ProductionMachineView::StopAnimationWork() {
    _authored.smokeVfx->Stop();
    StopAnimation();
}

void ProductionMachineView::StopAnimation() {
    _sec.Pause();
    // Pausing can leave the head in mid-pulse, so its scale is put back to 1.
    _machineViewTransform->SetLocalScale(1);
}

void ProductionMachineView::ShakeAnim() {
    // Gives the restarted pulse a head at normal scale to begin from.
    StopAnimation();
    _sec.Restart();
}

void ProductionMachineView::UpdateConveyerMoving(float offset) {
    for (ConveyerLinePartView* part : _conveyerViewParts)
        part->ApplyTileOffset(offset);
}

} // namespace fenceline
