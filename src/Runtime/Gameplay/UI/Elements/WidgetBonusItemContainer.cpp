/*
 * Stacks rows along y and gives each a task that removes it after its life time. `_items` holds
 * the rows that have not begun to go, and `_removals` cancels the waiting tasks.
 */
#include "Runtime/Gameplay/UI/Elements/WidgetBonusItemContainer.h"

#include "Engine/Core/Waits.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Gameplay/UI/Elements/WidgetBonusItem.h"

namespace fenceline {

namespace {
constexpr float RISE_DURATION = 0.2f;
}

void WidgetBonusItemContainer::OnCreate() {
    for (const Transform* child : GetTransform().Children())
        child->Object().Destroy();
}

void WidgetBonusItemContainer::ShowItem(std::string_view title, std::string_view description) {
    WidgetBonusItem& item = Instantiate(_authored.itemTemplate, &GetTransform());
    item.SetTitle(title);
    item.SetDescription(description);

    // Counted before the new row joins the list: with a gap of 5 and rows 40 high, a third row
    // goes to 45 * 2 = 90.
    const float height = (_authored.itemOffset + item.Size().y) * static_cast<float>(_items.size());
    Tweens::LocalMove(item.GetTransform(), Tweens::Axis::Y, height, RISE_DURATION);
    _items.push_back(&item);
    // A task rather than a routine, so that a row also goes while its panel is hidden.
    StartTask(RemoveLaterAsync(item, _removals.Token()));
}

void WidgetBonusItemContainer::OnClear() {
    // Cancelled first, since each waiting task holds a reference to a row about to be destroyed.
    _removals.Reset();
    for (WidgetBonusItem* item : _items)
        item->Reclaim();
    _items.clear();
}

Task<> WidgetBonusItemContainer::RemoveLaterAsync(WidgetBonusItem& item, CancellationToken token) {
    co_await Delay(_authored.itemLifeTime, token);
    // Taken off the list before it fades, so that `OnClear` does not reclaim it a second time.
    std::erase(_items, &item);
    item.ReclaimWithAnim();
}

} // namespace fenceline
