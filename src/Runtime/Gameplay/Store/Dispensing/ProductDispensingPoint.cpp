/*
 * Passes one product over the counter through two coroutines that meet in `_product`: the delivery
 * fills it, the pickup waits for it and empties it. Each holds its own claim flag from its first
 * step to its end, a cancelled wait included, so that the store can pass over points already
 * taken. The two may start in either order.
 */
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPoint.h"

#include "Engine/Core/ScopeGuard.h"
#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Characters/ICustomer.h"
#include "Runtime/Gameplay/Characters/ISeller.h"
#include "Runtime/Gameplay/Store/StationReach.h"

namespace fenceline {

Task<> ProductDispensingPoint::DeliveryProductProcess(ISeller& seller, CancellationToken token) {
    // Claimed before the first wait, so that two sellers never head for one point.
    const ScopedFlag claim{_isWaitDeliveryProduct};
    co_await WaitUntil([&] { return IsNearPoint(seller, SellerPoint()); }, token);
    seller.LookTo(Origin());
    co_await seller.WaitWorkProcess(seller.ReceiveOrderTime(), token);

    const ProductType product = seller.CurrentDeliveryProduct();
    _product = product;
    // `_product` is set by now, so listeners find the point stocked, though its view doesn't exist
    // yet.
    ProductDeliveryOnPointEvent.Raise(*this, product);
    seller.ResetProduct();
    seller.SetWorkProgress(0);
    _view.CreateProductView(product);
}

Task<> ProductDispensingPoint::TakeProductAsync(ICustomer& customer, CancellationToken token) {
    const ScopedFlag claim{_isWaitCustomer};
    co_await WaitUntil([&] { return IsNearPoint(customer, CustomerPoint()); }, token);
    customer.LookTo(Origin());
    // The developer's command can empty the point while the survivor reaches for it.
    do {
        co_await WaitUntil([this] { return IsHasProduct(); }, token);
        co_await Delay(0.1f, token);
    } while (!_product);

    // The product must be read before RemoveProduct empties the optional.
    customer.AddItem(*_product);
    RemoveProduct();
}

void ProductDispensingPoint::TestTakeProduct() {
    if (IsHasProduct())
        RemoveProduct();
}

void ProductDispensingPoint::RemoveProduct() {
    _product.reset();
    _view.RemoveProductView();
}

} // namespace fenceline
