#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/Store/Dispensing/IDeliveryProductPoint.h"
#include "Runtime/Gameplay/Store/Dispensing/IReceiveProductPoint.h"
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPointView.h"

#include <optional>

namespace fenceline {

/// A spot on the counter for one product: a seller puts it down on one side and a survivor takes it from the other.
class ProductDispensingPoint final : public Component, public IDeliveryProductPoint, public IReceiveProductPoint {
public:
    struct Authored {
        Transform* sellerPoint = nullptr;
        Transform* customerPoint = nullptr;
        Transform* currentProductOrigin = nullptr; ///< Where the product lies.
    };
    explicit ProductDispensingPoint(Authored authored) : _authored(authored), _view(*authored.currentProductOrigin) {}

    void Init(IObjectResolver& resolver) { _view.Init(resolver); }

    Task<> DeliveryProductProcess(ISeller& seller, CancellationToken token) override;
    Task<> TakeProductAsync(ICustomer& customer, CancellationToken token) override;
    /// For development: makes the product vanish.
    void TestTakeProduct();

    bool IsHasProduct() const override { return _product.has_value(); }
    bool IsWaitDeliveryProduct() const override { return _isWaitDeliveryProduct; }
    bool IsWaitCustomer() const override { return _isWaitCustomer; }

    Vector3 Origin() const { return GetTransform().Position(); }
    Vector3 LookPoint() const override { return Origin(); }
    Vector3 SellerPoint() const override { return _authored.sellerPoint->Position(); }
    Vector3 CustomerPoint() const override { return _authored.customerPoint->Position(); }

    Event<ProductDispensingPoint&, ProductType> ProductDeliveryOnPointEvent;

private:
    void RemoveProduct();

    Authored _authored;
    ProductDispensingPointView _view;
    std::optional<ProductType> _product;
    bool _isWaitDeliveryProduct = false;
    bool _isWaitCustomer = false;
};

} // namespace fenceline
