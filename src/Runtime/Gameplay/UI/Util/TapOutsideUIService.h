/*
 * Turns the beginning of a touch, as the input service reports it, into an event for listeners,
 * from construction until Dispose.
 */
#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Gameplay/UI/Util/ITapOutsideUIService.h"

namespace fenceline {

class IInputService;

class TapOutsideUIService final : public ITapOutsideUIService, public Owner, public IDisposable {
public:
    explicit TapOutsideUIService(IInputService& inputService);

    void Dispose() override;

private:
    IInputService& _inputService;
};

} // namespace fenceline
