#pragma once

#include "Engine/Scene/Component.h"

#include <boost/describe/enum.hpp>

namespace fenceline {

class ITransferableItem;

BOOST_DEFINE_ENUM_CLASS(ProductHolderType, Default, FireWeapon)

/// A hand slot, which holds one item.
class CharacterProductHolder final : public Component {
public:
    struct Authored {
        ProductHolderType type = ProductHolderType::Default;
    };
    explicit CharacterProductHolder(Authored authored) : _type(authored.type) {}

    /// The first slot of that type under `character`; throws when there is none.
    static CharacterProductHolder& Find(const SceneObject& character, ProductHolderType type);

    ProductHolderType Type() const { return _type; }
    Vector3 Origin() const { return GetTransform().Position(); }
    Quaternion CurrentItemRotation() const;
    bool IsHasProduct() const { return _productView != nullptr; }

    void SetProduct(ITransferableItem& view);
    /// Sends the item, if any, back to its pool.
    void ReclaimProduct();

private:
    ProductHolderType _type;
    ITransferableItem* _productView = nullptr;
};

} // namespace fenceline
