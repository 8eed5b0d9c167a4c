#include "Runtime/Services/Factories/PopupFactory.h"

// JOIN: #include "Runtime/Data/Configs/FactoryConfig.h"

namespace fenceline {

IPopupText& PopupFactory::Get(const Vector3& position, Transform& parent) {
    /* JOIN:
        PopupText& popup = Take(_config.PopupTemplate, "PopupText_POOL", 10);
        popup.GetTransform().SetParent(&parent);
        popup.GetTransform().SetPose(position, {});
        popup.PreInit(_updateService);
        return popup;
    */
    Unbuilt();
}

} // namespace fenceline
