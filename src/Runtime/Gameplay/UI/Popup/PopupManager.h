#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/UI/Popup/IPopupManager.h"

namespace fenceline {

class IItemGenerator;
class PopupText;

/// Its popups are its children on the canvas, except those over the world, which may have a layer of their own.
class PopupManager final : public Component, public IPopupManager {
public:
    struct Authored {
        Transform* worldLayer = nullptr; ///< Over the flying coins, so that what was earned reads as they spring off.
        /// The panels, which the world's popups keep clear of as they rise.
        const Transform* hud = nullptr;
    };

    PopupManager() = default;
    explicit PopupManager(Authored authored) : _authored(authored) {}

    void Construct(IItemGenerator& itemGenerator) { _itemGenerator = &itemGenerator; }

    void ShowPopup(PopupType type, const Vector3& point, std::string_view msg, Color color, PopupSpredMode mode,
                   float overrideFadeTime) override;
    void ShowPopup(Vector2 viewportPoint, std::string_view msg, Color color, PopupSpredMode mode);

private:
    /// Moves a popup over the world as little as will keep it on the screen, off the panels, and off the others.
    void KeepClear(PopupText& popup) const;

    Authored _authored;
    IItemGenerator* _itemGenerator = nullptr;
};

} // namespace fenceline
