/*
 * Takes a popup from its pool, places it and prepares it for use.
 */
#include "Runtime/Services/Factories/PopupFactory.h"

#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Gameplay/UI/Popup/PopupText.h"

namespace fenceline {

IPopupText& PopupFactory::Get(const Vector3& position, Transform& parent) {
    PopupText& popup = Take(_config.PopupTemplate, "PopupText_POOL", 10);
    // Parent first, pose second, so reparenting cannot disturb the requested position.
    popup.GetTransform().SetParent(&parent);
    popup.GetTransform().SetPose(position, {});
    popup.PreInit(_updateService);
    return popup;
}

} // namespace fenceline
