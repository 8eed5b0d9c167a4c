#pragma once

#include "Engine/Core/Event.h"

namespace fenceline {

class ITapOutsideUIService {
public:
    virtual ~ITapOutsideUIService() = default;

    /// A touch began on the world rather than on the interface.
    Event<> OnTapOutsideEvent;
};

} // namespace fenceline
