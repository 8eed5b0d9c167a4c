#include "Runtime/Gameplay/UI/Util/UnderTopRow.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Gameplay/UI/Util/SafeAreaTopResizer.h"

namespace fenceline {

void UnderTopRow::OnLateFrame() {
    std::uint64_t shown = 0;
    int index = 0;
    for (const Transform* child : GetTransform().Children())
        shown |= static_cast<std::uint64_t>(child->Object().IsActiveSelf()) << (index++ % 64);
    // Only a panel that has just been switched on is laid out: it comes down over its zone, and goes with it.
    if ((shown & ~std::exchange(_shownPanels, shown)) != 0)
        Lower();
}

void UnderTopRow::Lower() {
    const RectTransform& topRow = TopRow();
    float tallest = 0;
    for (const Transform* child : GetTransform().Children())
        if (const RectTransform* panel = child->AsRect())
            tallest = std::max(tallest, panel->Size().y);

    RectTransform& rect = GetRect();
    const float unit = GetTransform().Scale().y; // Canvas units to one of its own.
    const float top = GetTransform().Parent()->Position().y + unit * tallest;
    const float ceiling = topRow.WorldRect().max.y - topRow.GetTransform().Scale().y * _authored.topClearance;
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -std::max(top - ceiling, 0.0f) / unit});
}

const RectTransform& UnderTopRow::TopRow() {
    if (!_topRow)
        if (const Canvas* canvas = Object().FindInParents<Canvas>())
            if (const auto* row = canvas->Object().FindInChildren<SafeAreaTopResizer>(Search::IncludeInactive))
                _topRow = &row->GetRect();
    // Left where it stands, a panel would lie under the row that it is meant to keep clear of.
    if (!_topRow)
        throw std::logic_error{Object().Name() + " finds no top row in the canvas that holds it"};
    return *_topRow;
}

} // namespace fenceline
