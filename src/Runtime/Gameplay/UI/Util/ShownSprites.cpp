/*
 * Gathers the rectangles of the images under a root that are shown and have a sprite; the list is
 * empty when none qualifies.
 */
#include "Runtime/Gameplay/UI/Util/ShownSprites.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"

namespace fenceline {

std::vector<Rect> ShownSpriteRects(const SceneObject& root) {
    std::vector<Rect> rects;
    for (const Image* image : root.FindAllInChildren<Image>())
        if (image->GetSprite() && image->IsShown())
            rects.push_back(RectTransform::Of(image->Object()).WorldRect());
    return rects;
}

} // namespace fenceline
