#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

/// Shrinks a layer of widgets on screens shorter than 9:16. The camera draws the world smaller there, and widgets of
/// the usual size would bury it.
class ShortScreenScaler final : public UIComponent {
public:
    void OnFrame() override;

private:
    void OnCreate() override { OnFrame(); }

    float _screenHeight = 0;
};

} // namespace fenceline
