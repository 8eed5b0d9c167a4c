/*
 * Fills in a row's two texts, reports its size, and destroys it, with or without a fade.
 */
#include "Runtime/Gameplay/UI/Elements/WidgetBonusItem.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"

namespace fenceline {

Vector2 WidgetBonusItem::Size() const { return RectTransform::Of(Object()).Size(); }

void WidgetBonusItem::SetTitle(std::string_view title) { _authored.title->SetText(title); }

void WidgetBonusItem::SetDescription(std::string_view description) { _authored.description->SetText(description); }

void WidgetBonusItem::Reclaim() { Object().Destroy(); }

void WidgetBonusItem::ReclaimWithAnim() {
    _authored.canvasGroup->SetAlpha(1);
    // The row lives on through the 0.2 seconds of the fade and is destroyed only when that
    // completes.
    Tweens::Fade(*_authored.canvasGroup, 0, 0.2f).OnComplete([this] { Reclaim(); });
}

} // namespace fenceline
