#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/UI/Popup/IPopupManager.h"

namespace fenceline {

class IItemGenerator;

/// Its popups are its children on the canvas, so they are drawn where it stands among the screen's layers.
class PopupManager final : public Component, public IPopupManager {
public:
    struct Authored {
        /// The HUD's fixed panels, when they are drawn over the popups.
        const Transform* panels = nullptr;
        float clearance = 0; ///< Over the top of a panel, where a popup from a point on it starts.
    };

    explicit PopupManager(Authored authored) : _authored(authored) {}

    void Construct(IItemGenerator& itemGenerator) { _itemGenerator = &itemGenerator; }

    void ShowPopup(PopupType type, const Vector3& point, std::string_view msg, Color color, PopupSpredMode mode,
                   float overrideFadeTime) override;
    void ShowPopup(Vector2 viewportPoint, std::string_view msg, Color color, PopupSpredMode mode);

private:
    Vector2 ClearOfThePanels(Vector2 screenPoint) const;

    Authored _authored;
    IItemGenerator* _itemGenerator = nullptr;
};

} // namespace fenceline
