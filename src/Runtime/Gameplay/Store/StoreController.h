/*
 * Gathers a store's zones, tables, receive points, customer slots and sellers, and answers for
 * them through three interfaces. The short queries here read the lists and counters directly,
 * while those about orders and reservations ask the order book. The yes-or-no questions about
 * tables and open products call a finder and take null as no. Init brings in the resolver and the
 * production manager, whose pointers are null before it.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/Store/Customers/OrderBook.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/IStoreUpgradeInfo.h"
#include "Runtime/Services/SaveLoad/DataServices/DataWorkers.h"

namespace fenceline {

// Forward declarations are enough here, because this header only holds pointers and references to
// these types.
class IProductionManagerInfo;
class PackedBoxController;
class ProductDispensingPoint;
class ProductZone;
class Seller;
struct StoreConfig;

/// The root of a location's store. The product zones, the dispensing points and the customer slots are its children;
/// the order of the zones decides which saved record is whose, and the first is the player's from the start.
class StoreController final : public Component, public IStoreInfo, public IStoreUpgradeInfo, public IStoreDataWorker {
public:
    struct Authored {
        const StoreConfig* config = nullptr;
        bool isFirstSellerInBox = false;
        Transform* sellerSpawnPoint = nullptr;
    };
    explicit StoreController(Authored authored) : _authored(authored) {}

    /// After production, whose machines the zones set running.
    void Init(IObjectResolver& resolver, IProductionManagerInfo& productionManagerInfo);
    void Clear();
    bool HasMoney(int sum) const;
    // The centre is the root's own position and is not worked out from the zones, so moving a zone
    // doesn't shift it.
    Vector3 MyCenter() const override { return GetTransform().Position(); }

    bool IsActiveSynchronization() const override { return _isActiveSynchronization; }
    StoreStatsData GetData() const override;
    void SetData(const StoreStatsData& data) override;

    const std::vector<IProductZone*>& ProductZones() const override { return _zones; }
    const std::vector<IProductZoneModel*>& ProductZoneModels() const override { return _zoneModels; }
    bool IsMaxUpgradeEnvLevel() const override;
    bool IsHasAnyProducts() const override;
    bool IsHasWeaponProducts() const override;
    bool IsHasProduct(ProductType type) const override { return FindOpenZone(type) != nullptr; }
    std::vector<ProductAmount> AvailableProducts() const override;
    std::vector<ProductTime> AvailableCraftedProducts() const override;
    std::vector<ProductTime> GetManufacturedProducts() const override;

    const std::vector<ICraftProductTable*>& CraftTables() const override { return _tables; }
    // Runs the whole search and drops the table it finds. A caller that needs the table should
    // call the finder once and test for null.
    bool IsHasZoneWithProductProduct() const override { return TryGetFreeTableWithProduct() != nullptr; }
    ICraftProductTable* TryGetFreeTableWithProduct() const override;
    bool IsHasZoneReadyToCraftProduct() const override { return TryGetFreeTableReadyToCraftProduct() != nullptr; }
    ICraftProductTable* TryGetFreeTableReadyToCraftProduct() const override;

    const std::vector<IReceiveProductPoint*>& AllReceiveProductPoints() const override { return _receivePoints; }
    IDeliveryProductPoint* GetEmptyDeliveryPoint() const override;
    IReceiveProductPoint* GetEmptyReceivePoint() const override;

    int SellerCount() const override { return _sellersCount; }
    int MaxSellerCount() const override;
    // Sellers still in their boxes take up places too: with a maximum of 3, two walking and one
    // boxed give 2 + 1 >= 3, so no more can be bought.
    bool IsMaxSellerCount() const override { return _sellersCount + _sellersInBox >= MaxSellerCount(); }
    // Looks at the number of places only and says nothing about the price.
    bool IsCanBuySeller() const override { return !IsMaxSellerCount(); }
    void TryBuySeller() override;
    void ReclaimAllSellers() override;

    const std::vector<IOrderSlot*>& CustomerSlots() const override { return _customerSlots; }
    const std::deque<OrderBook::Order>& ClientOrders() const override { return _orderBook.Orders(); }
    bool IsHasOrders() const override { return !ClientOrders().empty(); }
    bool IsHasRequests() const override { return _orderBook.IsHasRequests(); }
    bool AllSellersProcessingOrders() const override;
    int ReserverProductCount() const override { return _orderBook.ReservedKinds(); }
    int ReservedProductCount(ProductType type) const override { return _orderBook.Reserved(type); }
    IOrderSlot* TryGetRequest(const Vector3& receiverPosition) override;
    OrderBook::Order TryGetOrder() override;
    // The order is taken by value and moved into the book, so a caller that is done with its own
    // copy can move it in as well.
    void ReturnOrderToQueue(OrderBook::Order order) override { _orderBook.ReturnToFront(std::move(order)); }

private:
    void InitZones(const std::vector<ProductZoneStatsData>& saved);
    void ListenTo(ProductZone& zone);
    void InitCustomerSlots();
    void InitDispensingPoints();

    void InitSellers(int walking, int boxed);
    void CreateSeller(const Vector3& position);
    void CreateSellerInBoxed();
    void OnSellerBoxOpened(PackedBoxController& box);

    const ProductZone* FindOpenZone(ProductType type) const;
    bool IsInStock(ProductType type) const;
    bool IsCanMake(ProductType type) const;

    Authored _authored;
    IObjectResolver* _resolver = nullptr;
    IProductionManagerInfo* _productionManagerInfo = nullptr;

    // The same kind of part is kept under its concrete type here and under its interface below,
    // since a vector of ProductZone pointers can't be returned as a vector of IProductZone
    // pointers. Whatever fills one list must keep the other in step.
    std::vector<ProductZone*> _productZones;
    std::vector<ProductDispensingPoint*> _productDispensingPoint;
    // The store's parts, as others see them.
    std::vector<IProductZone*> _zones;
    std::vector<IProductZoneModel*> _zoneModels;
    std::vector<ICraftProductTable*> _tables;
    std::vector<IReceiveProductPoint*> _receivePoints;
    std::vector<IOrderSlot*> _customerSlots;

    OrderBook _orderBook;
    std::vector<Seller*> _sellers;
    int _sellersCount = 0; ///< Only rises: reclaimed sellers are still the player's.
    // Kept apart from the count above: SellerCount leaves these out, but IsMaxSellerCount adds
    // them. A seller who leaves a box must go from this count to the other, or the limit would be
    // reckoned wrongly.
    int _sellersInBox = 0;
    bool _isActiveSynchronization = false;
};

} // namespace fenceline
