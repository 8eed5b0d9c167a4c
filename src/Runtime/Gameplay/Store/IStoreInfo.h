#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/Items/ProductAmount.h"

#include <deque>
#include <memory>

namespace fenceline {

class ICraftProductTable;
class IDeliveryProductPoint;
class IOrderSlot;
class IProductZone;
class IReceiveProductPoint;
struct ProcessedOrder;

struct ProductTime {
    ProductType Product{};
    float Seconds = 0;
};

/// The store as the brains, the battle, the quests and the tutorial see it. A picker answers null when nothing suits.
class IStoreInfo {
public:
    virtual ~IStoreInfo() = default;

    virtual Vector3 MyCenter() const = 0;

    // Zones and products.
    virtual const std::vector<IProductZone*>& ProductZones() const = 0;
    /// At least one zone is bought.
    virtual bool IsHasAnyProducts() const = 0;
    virtual bool IsHasWeaponProducts() const = 0;
    /// A bought zone makes it.
    virtual bool IsHasProduct(ProductType type) const = 0;
    /// For each bought zone, its stock less what is promised to customers.
    virtual std::vector<ProductAmount> AvailableProducts() const = 0;
    /// For each zone with a craft under way, the time that remains.
    virtual std::vector<ProductTime> AvailableCraftedProducts() const = 0;
    /// For each bought zone, its craft time.
    virtual std::vector<ProductTime> GetManufacturedProducts() const = 0;

    // Tables.
    virtual const std::vector<ICraftProductTable*>& CraftTables() const = 0;
    virtual bool IsHasZoneWithProductProduct() const = 0;
    /// The free table whose product has lain longest.
    virtual ICraftProductTable* TryGetFreeTableWithProduct() const = 0;
    virtual bool IsHasZoneReadyToCraftProduct() const = 0;
    /// The free table that has been ready longest.
    virtual ICraftProductTable* TryGetFreeTableReadyToCraftProduct() const = 0;

    // The counter.
    virtual const std::vector<IReceiveProductPoint*>& AllReceiveProductPoints() const = 0;
    /// An empty point that no seller is heading for.
    virtual IDeliveryProductPoint* GetEmptyDeliveryPoint() const = 0;
    /// A stocked point that no survivor is heading for.
    virtual IReceiveProductPoint* GetEmptyReceivePoint() const = 0;

    // Sellers.
    virtual int SellerCount() const = 0;
    virtual int MaxSellerCount() const = 0;
    /// Sellers still in their boxes count.
    virtual bool IsMaxSellerCount() const = 0;
    virtual bool IsCanBuySeller() const = 0;
    /// Puts a boxed seller at the spawn point, unless the store is full.
    virtual void TryBuySeller() = 0;
    /// At the end of the battle. The save goes on counting them.
    virtual void ReclaimAllSellers() = 0;

    // Customers' orders.
    virtual const std::vector<IOrderSlot*>& CustomerSlots() const = 0;
    virtual const std::deque<std::shared_ptr<ProcessedOrder>>& ClientOrders() const = 0;
    virtual bool IsHasOrders() const = 0;
    virtual bool IsHasRequests() const = 0;
    virtual bool AllSellersProcessingOrders() const = 0;
    /// How many kinds of product have ever been reserved.
    virtual int ReserverProductCount() const = 0;
    virtual int ReservedProductCount(ProductType type) const = 0;
    /// Takes the nearest customer who waits to order.
    virtual IOrderSlot* TryGetRequest(const Vector3& receiverPosition) = 0;
    /// Takes the order that can be filled soonest.
    virtual std::shared_ptr<ProcessedOrder> TryGetOrder() = 0;
    /// To the front of the queue.
    virtual void ReturnOrderToQueue(std::shared_ptr<ProcessedOrder> order) = 0;

    /// A customer waits to order.
    Event<IStoreInfo&> UpdateOrderQueueEvent;
    /// A table waits for a seller.
    Event<IStoreInfo&> WaitCraftProductEvent;
    /// A product landed on a table.
    Event<IStoreInfo&, ProductType> AddedProductEvent;
    Event<IStoreInfo&, ProductType> ProductSoldEvent;
    /// A seller put a product on the counter.
    Event<IStoreInfo&, ProductType, IReceiveProductPoint&> ProductDeliveryOnPointEvent;
};

} // namespace fenceline
