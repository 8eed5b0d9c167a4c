#include "Runtime/Gameplay/UI/Util/TapOutsideUIService.h"

#include "Runtime/Services/Input/IInputService.h"

namespace fenceline {

TapOutsideUIService::TapOutsideUIService(IInputService& inputService) : _inputService(inputService) {
    // The input service keeps quiet about the beginning of a touch on the interface.
    _inputService.InputTouchEvent.Subscribe(this, [this](const InputData& input) {
        if (input.Phase == TouchPhase::Began)
            OnTapOutsideEvent.Raise();
    });
}

void TapOutsideUIService::Dispose() { _inputService.InputTouchEvent.Unsubscribe(this); }

} // namespace fenceline
