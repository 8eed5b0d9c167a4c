#include "Runtime/Gameplay/UI/Util/TapOutsideUIService.h"

#include "Runtime/Services/Input/IInputService.h"

namespace fenceline {

TapOutsideUIService::TapOutsideUIService(IInputService& inputService) {
    // The input service keeps quiet about the beginning of a touch on the interface.
    inputService.InputTouchEvent.Subscribe(this, [this](const InputData& input) {
        if (input.Phase == TouchPhase::Began)
            OnTapOutsideEvent.Raise();
    });
}

} // namespace fenceline
