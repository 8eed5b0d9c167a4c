#include "Runtime/Gameplay/SkillSystem/Workers/SkillWorkerBase.h"

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Core/Waits.h"
#include "Engine/Rendering/Camera.h"
#include "Runtime/Gameplay/SkillSystem/Zones/WorldSkillZoneBase.h"
#include "Runtime/Services/Input/IInputService.h"

namespace fenceline {

SkillWorkerBase::SkillWorkerBase(IObjectResolver& resolver)
    : _resolver(resolver), _input(resolver.Resolve<IInputService>()), _camera(Camera::Main()) {}

void SkillWorkerBase::Execute(std::function<void(bool)> result) {
    StartTask(AimAsync(std::move(result), _cts.Renew()));
}

void SkillWorkerBase::StopProcess() {
    _cts.Cancel();
    if (WorldSkillZoneBase* view = std::exchange(_view, nullptr))
        view->Reclaim();
}

Task<> SkillWorkerBase::AimAsync(std::function<void(bool)> result, CancellationToken token) {
    while (_input.IsPressed()) {
        // Where the finger is, not the last sample's end: no `Began` is published for a touch that begins on the
        // button, so on its first frame the last sample is still the previous touch's.
        const Vector3 point = GetPoint(_input.Position());
        if (_view) {
            _view->Move(point);
        } else {
            _view = &CreateSkillView(point);
            // It shows for a frame where it was made before it follows the finger.
            co_await NextFrame(token);
        }
        co_await NextFrame(token);
    }
    result(OnReleasePointer());
}

bool SkillWorkerBase::OnReleasePointer() {
    // A touch that the system took away, as for a phone call, is no order to fire.
    const bool isReleased = _input.InputData().Phase != TouchPhase::Canceled;
    const bool isFired = _view && isReleased && std::exchange(_view, nullptr)->TryActive();
    StopProcess();
    return isFired;
}

Vector3 SkillWorkerBase::GetPoint(Vector2 screenPoint) const {
    const std::optional<Vector3> hit = Plane{}.Intersect(_camera.ScreenPointToRay(screenPoint));
    if (!hit)
        return {};
    const Vector3 forward = _camera.GetTransform().Forward();
    return *hit + UP * 0.01f + Normalized(Vector3{forward.x, 0, forward.z}) * LEAD;
}

} // namespace fenceline
