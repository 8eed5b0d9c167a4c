/*
 * Flattens the canvases into one list of visible graphics with their screen rectangles. Each
 * canvas's tree is walked depth first, a parent before its children, with a clip rectangle handed
 * down and narrowed on the way. A graphic is listed only if some of it is left inside that clip.
 */
#include "Support/DrawingOrder.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace fenceline {
namespace {

Rect OnScreen(const RectTransform& rect, Vector2 size, bool isInTheWorld) {
    const Rect local = rect.LocalRect();
    const auto onScreen = [&](Vector2 corner) {
        const Vector3 world = rect.GetTransform().ToWorld({corner, 0});
        return isInTheWorld ? Vector2{Camera::Main().WorldToScreen(world)} : Vector2{world};
    };
    const Vector2 low = onScreen(local.Center() - size * 0.5f);
    const Vector2 high = onScreen(local.Center() + size * 0.5f);
    // A negative scale can swap the corners, so they are sorted again: mirrored, -50 and 50 arrive
    // as 50 and -50.
    return {glm::min(low, high), glm::max(low, high)};
}

// Uses lowest() because min() of a float is the smallest positive normal number.
constexpr Rect EVERYWHERE{Vector2{std::numeric_limits<float>::lowest()}, Vector2{std::numeric_limits<float>::max()}};

/// Within `clip`, which an element that clips its children narrows for them.
void CollectDrawn(const Transform& node, bool isInTheWorld, Rect clip, std::vector<DrawnGraphic>& drawn) {
    if (!node.Object().IsActive() || node.LocalScale().x * node.LocalScale().y == 0)
        return;
    const RectTransform* rect = node.AsRect();
    if (const Graphic* graphic = rect ? rect->roles.graphic : nullptr; graphic && graphic->IsShown()) {
        const Rect seen = ScreenRectOf(*graphic, isInTheWorld);
        const Rect inside{glm::max(seen.min, clip.min), glm::min(seen.max, clip.max)};
        // Strict, so a graphic that only touches the clip's edge is dropped: 0 to 100 within 100
        // to 200 leaves no width.
        if (inside.min.x < inside.max.x && inside.min.y < inside.max.y)
            drawn.push_back({graphic, inside});
    }
    // Comes after the node's own graphic, which only its ancestors clip. The clip is a copy, so
    // siblings keep the wider one.
    if (rect && rect->ClipsChildren()) {
        const Rect own = OnScreen(*rect, rect->LocalRect().Size(), isInTheWorld);
        clip = {glm::max(own.min, clip.min), glm::min(own.max, clip.max)};
    }
    for (const Transform* child : node.Children())
        if (!(child->AsRect() && child->AsRect()->roles.canvas)) // Drawn in its own place.
            CollectDrawn(*child, isInTheWorld, clip, drawn);
}

} // namespace

Rect ScreenRectOf(const Graphic& graphic, bool isInTheWorld) {
    const auto& rect = RectTransform::Of(graphic.Object());
    Vector2 size = rect.LocalRect().Size();
    // Chosen per axis: letters of 200 by 40 in a rect of 150 by 0 give 150 by 40.
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) // A side of no length sets no limit.
        size = glm::mix(text->PreferredSize(), glm::min(size, text->PreferredSize()), glm::greaterThan(size, {}));
    return OnScreen(rect, size, isInTheWorld);
}

std::vector<DrawnGraphic> InDrawingOrder() {
    std::vector<DrawnGraphic> drawn;
    for (const Canvas* canvas : Canvas::All())
        CollectDrawn(canvas->GetTransform(), canvas->Space() == CanvasSpace::World, EVERYWHERE, drawn);
    return drawn;
}

std::string PathOf(const SceneObject& object) {
    std::vector<std::string_view> names{object.Name()};
    const Transform* node = object.GetTransform().Parent();
    // Stops early at a root, so the path may have fewer than three names.
    for (int up = 0; up < 2 && node; ++up, node = node->Parent())
        names.insert(names.begin(), node->Object().Name());
    return fmt::format("{}", fmt::join(names, "/"));
}

} // namespace fenceline
