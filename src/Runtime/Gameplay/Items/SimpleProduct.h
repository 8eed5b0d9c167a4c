#pragma once

#include "Runtime/Gameplay/Items/ProductBase.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// A product that is only looked at: flying onto a table, in a seller's hands or lying on the counter.
class SimpleProduct final : public ProductBase, public IPoolItem<SimpleProduct> {
public:
    explicit SimpleProduct(ProductType product) : _product(product) {}

    ProductType Product() const override { return _product; }
    void Reclaim() override { ReturnToPool(); }

private:
    ProductType _product;
};

} // namespace fenceline
