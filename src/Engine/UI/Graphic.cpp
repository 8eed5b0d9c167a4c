/*
 * Tests a graphic's own state first, then walks from its object up to the root, so a single
 * disabled canvas or fully transparent group at any height hides it.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

namespace fenceline {

bool Graphic::IsShown() const {
    if (!IsActiveAndEnabled() || Alpha() <= 0)
        return false;
    for (const Transform* part = &GetTransform(); part; part = part->Parent()) {
        if (const auto* group = part->Object().FindComponent<CanvasGroup>(); group && group->Alpha() <= 0)
            return false;
        if (const auto* canvas = part->Object().FindComponent<Canvas>(); canvas && !canvas->IsEnabled())
            return false;
    }
    return true;
}

} // namespace fenceline
