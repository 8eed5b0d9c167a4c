#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

#include <string_view>

namespace fenceline {

/// What a popup's point is: a position in the world, or a viewport position from 0 to 1 on each axis.
enum class PopupType { WORLD, UI };

/// How far from its point a popup may start.
enum class PopupSpredMode { Min, Middle, Big };

/// Texts that rise from a point and fade.
class IPopupManager {
public:
    static constexpr float DEFAULT_FADE_TIME = -1;

    virtual ~IPopupManager() = default;

    /// A positive `overrideFadeTime` is the seconds before the text starts to fade.
    virtual void ShowPopup(PopupType type, const Vector3& point, std::string_view msg, Color color,
                           PopupSpredMode mode = PopupSpredMode::Min, float overrideFadeTime = DEFAULT_FADE_TIME) = 0;
};

} // namespace fenceline
