/*
 * Raycasts a screen point against the canvases gathered at creation and keeps the hits until the
 * next test.
 */
#include "Runtime/Services/Input/UIElementInteractor.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace fenceline {

bool UIElementInteractor::IsSelectUIElement(Vector2 screenPosition) {
    // Canvases append to one shared list, so old hits would make every later test succeed.
    _clickResults.clear();
    for (const Canvas* canvas : _raycasters)
        canvas->Raycast(screenPosition, _clickResults);
    if (_authored.isShowDebug)
        for (const Graphic* hit : _clickResults)
            Log::Info("Select ui element {}", hit->Object().Name());
    return !_clickResults.empty();
}

int UIElementInteractor::InstanceID() const { return Object().Id(); }

// Inactive canvases are gathered too, since the search isn't repeated when one is switched on.
void UIElementInteractor::OnCreate() { _raycasters = Object().FindAllInChildren<Canvas>(Search::IncludeInactive); }

} // namespace fenceline
