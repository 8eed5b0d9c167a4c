/*
 * Turns a model's hub joint a little each frame and carries the joints attached to it round the
 * circle, changing their positions but not their rotations.
 */
#include "Content/Map/Rotor.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/ModelRenderer.h"

namespace fenceline {

Rotor::Rotor(ModelRenderer& renderer, const Vector3& spin) : _hub(renderer.DriveJoint(JOINT)), _spin(spin) {
    const int hubJoint = renderer.GetModel().JointIndex(JOINT);
    for (const Model::Joint& joint : renderer.GetModel().Joints())
        if (joint.parent == hubJoint) {
            Transform& cabin = renderer.DriveJoint(joint.name);
            _cabins.push_back({&cabin, cabin.LocalPosition() - _hub.LocalPosition()});
        }
}

void Rotor::OnFrame() {
    // Wrapped at 360 so that the float stays precise however long it runs. A spin of (0, 0, 30)
    // adds 15 degrees in half a second.
    _angle = std::fmod(_angle + glm::length(_spin) * Time::DeltaTime(), 360.0f);
    const Quaternion turn = AngleAxis(_angle, Normalized(_spin));
    _hub.SetLocalRotation(turn);
    for (const Cabin& cabin : _cabins)
        cabin.transform->SetLocalPosition(_hub.LocalPosition() + turn * cabin.fromHub);
}

} // namespace fenceline
