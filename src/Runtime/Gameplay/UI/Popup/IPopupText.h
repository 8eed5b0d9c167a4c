/*
 * One popup's text, which `PopupManager` fills in through `Init` after getting it from the
 * generator.
 */
#pragma once

#include "Runtime/Gameplay/UI/Popup/IPopupManager.h"

namespace fenceline {

class IPopupText {
public:
    virtual ~IPopupText() = default;

    virtual void Init(std::string_view msg, Color color, PopupSpredMode mode, float overrideFadeTime) = 0;
};

} // namespace fenceline
