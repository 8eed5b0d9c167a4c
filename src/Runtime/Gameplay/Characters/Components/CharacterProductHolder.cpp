/*
 * Ties one item at a time to a hand slot: `SetProduct` parents the item to the slot and notifies
 * it, and `ReclaimProduct` lets it go and sends it back.
 */
#include "Runtime/Gameplay/Characters/Components/CharacterProductHolder.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/Items/ITransferableItem.h"

#include <stdexcept>

namespace fenceline {

CharacterProductHolder& CharacterProductHolder::Find(const SceneObject& character, ProductHolderType type) {
    // Inactive children are searched too, so a slot on a hidden part of the model is still found.
    for (CharacterProductHolder* holder : character.FindAllInChildren<CharacterProductHolder>(Search::IncludeInactive))
        if (holder->Type() == type)
            return *holder;
    throw std::logic_error{character.Name() + " lacks a hand slot"};
}

Quaternion CharacterProductHolder::CurrentItemRotation() const {
    return _productView ? _productView->MyRotation() : Quaternion{};
}

void CharacterProductHolder::SetProduct(ITransferableItem& view) {
    _productView = &view;
    view.SetParentAndReset(&GetTransform());
    view.OnItemInHand();
}

void CharacterProductHolder::ReclaimProduct() {
    // The slot is emptied before the item is told, so it already counts as free during the item's
    // callbacks.
    if (ITransferableItem* view = std::exchange(_productView, nullptr)) {
        view->OnItemHandReset();
        view->Reclaim();
    }
}

} // namespace fenceline
