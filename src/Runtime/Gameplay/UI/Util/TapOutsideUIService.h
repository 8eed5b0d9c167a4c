#pragma once

#include "Runtime/Gameplay/UI/Util/ITapOutsideUIService.h"

namespace fenceline {

class IInputService;

class TapOutsideUIService final : public ITapOutsideUIService, public Owner {
public:
    explicit TapOutsideUIService(IInputService& inputService);
};

} // namespace fenceline
