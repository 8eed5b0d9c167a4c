/*
 * Matches the models shown on a rack to a product count and finds the place for the next product.
 */
#include "Runtime/Gameplay/Store/Tables/TableItemStorageView.h"

#include "Engine/Scene/SceneObject.h"

namespace fenceline {

void TableItemStorageView::UpdateView(int count) {
    for (int place = 0; SceneObject * item : _items)
        item->SetActive(place++ < count);
}

Transform& TableItemStorageView::GetNextViewStorageSlot(int count) const {
    // Without this, size() - 1 would wrap round on an empty rack.
    if (_items.empty())
        return GetTransform();
    // With 4 items, a count of 2 gives index 2, and a count of 6 gives 3.
    const std::size_t place = std::min(static_cast<std::size_t>(count), _items.size() - 1);
    return *_items[place]->GetTransform().Children().front();
}

} // namespace fenceline
