#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/UI/Popup/IPopupManager.h"

namespace fenceline {

class IItemGenerator;

/// Its popups are its children on the canvas, so they are drawn where it stands among the screen's layers.
class PopupManager final : public Component, public IPopupManager {
public:
    void Construct(IItemGenerator& itemGenerator) { _itemGenerator = &itemGenerator; }

    void ShowPopup(PopupType type, const Vector3& point, std::string_view msg, Color color, PopupSpredMode mode,
                   float overrideFadeTime) override;
    void ShowPopup(Vector2 viewportPoint, std::string_view msg, Color color, PopupSpredMode mode);

private:
    IItemGenerator* _itemGenerator = nullptr;
};

} // namespace fenceline
