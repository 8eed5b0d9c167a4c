/*
 * Moves a model into its authored hand pose when the MineralResource on the same object is taken
 * in hand, and back to zero when the hand is reset.
 */
#include "Runtime/Gameplay/ProductionSystem/Resources/ResourceHandTransformProvider.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResource.h"

namespace fenceline {

void ResourceHandTransformProvider::OnCreate() {
    auto* resource = Object().FindComponent<MineralResource>();
    // Without a MineralResource there is nothing to follow, and the model keeps its pose.
    if (!resource)
        return;
    resource->OnHandEvent.Subscribe(this, [this] { Pose(_authored.handPosition, _authored.handRotation); });
    resource->OnHandResetEvent.Subscribe(this, [this] { Pose({}, {}); });
}

void ResourceHandTransformProvider::Pose(const Vector3& position, const Vector3& rotation) const {
    _authored.model->SetLocalPosition(position);
    _authored.model->SetLocalRotation(FromEuler(rotation));
}

} // namespace fenceline
