#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

/// A rack of product models, one for each place on a table. An item's first child marks where a product sits.
class TableItemStorageView final : public Component {
public:
    explicit TableItemStorageView(std::vector<SceneObject*> items) : _items(std::move(items)) {}

    void Init() { HideAll(); }
    void HideAll() { UpdateView(0); }
    /// Shows the first `count` items.
    void UpdateView(int count);
    /// Where the next product goes when `count` lie there; the last place once the rack is full.
    Transform& GetNextViewStorageSlot(int count) const;

private:
    std::vector<SceneObject*> _items;
};

} // namespace fenceline
