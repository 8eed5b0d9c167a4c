/*
 * Runs the store: it finds the zones, customer slots and dispensing points among its children,
 * keeps the sellers and the order book, and answers the questions of IStoreInfo. Init wires up the
 * counter, while the zones and sellers come with SetData, which needs the resolver that Init
 * stored. What happens in zones, slots and points is passed on as events of the store, so
 * listeners need to know only the store. Slot events bring orders into the book, and sellers take
 * them out through TryGetRequest and TryGetOrder.
 */
#include "Runtime/Gameplay/Store/StoreController.h"

#include "Engine/Scene/Handle.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Data/Configs/StoreConfig.h"
#include "Runtime/Gameplay/Characters/Seller.h"
#include "Runtime/Gameplay/Characters/View/SellerSkinType.h"
#include "Runtime/Gameplay/Items/ProductExtensions.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManagerInfo.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/Store/Customers/CustomerSlot.h"
#include "Runtime/Gameplay/Store/Customers/ProcessedOrder.h"
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPoint.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/Store/Tables/CraftProductTable.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemService.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemBase.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

namespace {

// The distance between neighbours in the starting row: the third seller stands 1.6 to the right of
// the first.
constexpr float SELLER_SPACING = 0.8f;

/// Of the items that suit, the first with the lowest rank; null when none suits.
template <class T, class Suits, class Rank>
T* Pick(const std::vector<T*>& items, Suits suits, Rank rank) {
    // The comparison is strict, so on a tie the earlier item stays: ranks 5, 3, 3 give the second
    // item. `suits` is asked first, so an item that doesn't suit is not ranked.
    T* best = nullptr;
    for (T* item : items)
        if (suits(*item) && (!best || std::invoke(rank, *item) < std::invoke(rank, *best)))
            best = item;
    return best;
}

// The gate is taken to lie at the origin of coordinates. Squared lengths sort the points just as
// distances would, without a square root.
float SqrDistanceFromGate(const ProductDispensingPoint& point) { return SqrLength(point.Origin()); }

} // namespace

void StoreController::Init(IObjectResolver& resolver, IProductionManagerInfo& productionManagerInfo) {
    _resolver = &resolver;
    _productionManagerInfo = &productionManagerInfo;
    auto& registry = resolver.Resolve<CustomDI>();
    registry.Register<IStoreUpgradeInfo>(*this);
    registry.Register<IStoreInfo>(*this);

    resolver.Resolve<IUpgradeItemService>().UpgradeProcessSuccessEvent.Subscribe(
        this, [this](auto&, const UpgradeItemBase& item) {
            if (item.ItemType() == UpgradeItemType::BUY_SELLER)
                TryBuySeller();
        });
    resolver.Resolve<ILocationDataService>().RegisterStoreDataWorker(*this);
    InitCustomerSlots();
    InitDispensingPoints();
    _isActiveSynchronization = true;
}

void StoreController::Clear() {
    ReclaimAllSellers();
    // From here on a bought upgrade no longer creates a seller in this store.
    _resolver->Resolve<IUpgradeItemService>().UpgradeProcessSuccessEvent.Unsubscribe(this);
    _isActiveSynchronization = false;
}

bool StoreController::HasMoney(int sum) const { return _resolver->Resolve<IStatsService>().IsHasMoney(sum); }

// InitZones pairs the zone records with zones by index, so the zones must be found in the same
// order when saving and when loading.
StoreStatsData StoreController::GetData() const {
    StoreStatsData data{.SellersCount = _sellersCount, .SellersInBoxCount = _sellersInBox};
    for (const ProductZone* zone : _productZones)
        data.Zones.push_back(zone->GetStatsData());
    return data;
}

void StoreController::SetData(const StoreStatsData& data) {
    InitZones(data.Zones);
    InitSellers(data.SellersCount, data.SellersInBoxCount);
}

// Zones and tables.

void StoreController::InitZones(const std::vector<ProductZoneStatsData>& saved) {
    _productZones = Object().FindAllInChildren<ProductZone>();
    // The same zones in the same order, as lists of the interface types that the getters hand out.
    _zones.assign(_productZones.begin(), _productZones.end());
    _zoneModels.assign(_productZones.begin(), _productZones.end());

    // Records of another layout can't be matched to these zones.
    const bool isRestored = saved.size() == _productZones.size();
    // Without matching records the first zone starts at level 1 and the rest at 0: 3 records for 4
    // zones give levels 1, 0, 0, 0.
    for (std::size_t i = 0; i < _productZones.size(); ++i)
        _productZones[i]->Init(*_resolver, isRestored ? saved[i] : ProductZoneStatsData{.Level = i == 0 ? 1 : 0});

    // A second pass, after every zone's Init, so that events raised while the zones are being
    // restored aren't passed on.
    for (ProductZone* zone : _productZones) {
        _tables.insert(_tables.end(), zone->Tables().begin(), zone->Tables().end());
        ListenTo(*zone);
    }
}

// The handlers keep a reference to the zone and a copy of its product. The zone must outlive its
// subscriptions, and its product must not change after this call.
void StoreController::ListenTo(ProductZone& zone) {
    const ProductType product = zone.MyProduct();
    zone.SelectZoneEvent.Subscribe(this, [this, &zone] { HideOtherMenus(_productZones, zone); });
    zone.LevelUpEvent.Subscribe(this, [this, &zone] { UpgradeEnvironmentEvent.Raise(*this, zone); });
    zone.StartOpenTableEvent.Subscribe(this, [this, product] { StartOpenTableEvent.Raise(*this, product); });
    zone.OpenTableEvent.Subscribe(this, [this, product] { OpenNewTableEvent.Raise(*this, product); });
    zone.RunMachineEvent.Subscribe(this, [this, product] { OpenRunTableEvent.Raise(*this, product); });
    zone.AddProductEvent.Subscribe(this, [this, product] { AddedProductEvent.Raise(*this, product); });
    zone.WaitCraftProductEvent.Subscribe(this, [this] { WaitCraftProductEvent.Raise(*this); });
}

// An empty list counts as fully upgraded, so the answer means something only after SetData has
// filled it.
bool StoreController::IsMaxUpgradeEnvLevel() const {
    return std::ranges::all_of(_zoneModels, &IProductZoneModel::IsMaxLevel);
}

bool StoreController::IsHasAnyProducts() const { return std::ranges::any_of(_productZones, &ProductZone::IsOpened); }

bool StoreController::IsHasWeaponProducts() const {
    return std::ranges::any_of(_productZones, [](const ProductZone* zone) {
        return zone->IsOpened() && ProductExtensions::IsWeapon(zone->MyProduct());
    });
}

// Passes over closed zones that make the same product, and answers null when no open one does.
const ProductZone* StoreController::FindOpenZone(ProductType type) const {
    const auto found = std::ranges::find_if(
        _productZones, [type](const ProductZone* zone) { return zone->IsOpened() && zone->MyProduct() == type; });
    return found != _productZones.end() ? *found : nullptr;
}

std::vector<ProductAmount> StoreController::AvailableProducts() const {
    std::vector<ProductAmount> products;
    // The amount can fall below zero: a stock of 2 with 5 units promised gives -3.
    for (const ProductZone* zone : _productZones)
        if (zone->IsOpened())
            products.push_back({zone->MyProduct(), zone->ProductCount() - ReservedProductCount(zone->MyProduct())});
    return products;
}

std::vector<ProductTime> StoreController::AvailableCraftedProducts() const {
    std::vector<ProductTime> products;
    // Zones that craft nothing at the moment are left out, so the list can be shorter than that of
    // GetManufacturedProducts.
    for (const ProductZone* zone : _productZones)
        if (zone->IsOpened() && zone->IsRunCraftedProcess())
            products.push_back({zone->MyProduct(), zone->CurrentProductRemainingCraftTime()});
    return products;
}

std::vector<ProductTime> StoreController::GetManufacturedProducts() const {
    std::vector<ProductTime> products;
    for (const ProductZone* zone : _productZones)
        if (zone->IsOpened())
            products.push_back({zone->MyProduct(), zone->CraftTime()});
    return products;
}

// Pick takes the lowest rank, which here is the earliest date. The call reserves nothing: the same
// table is answered again until it is no longer free, runs empty or gets a later date.
ICraftProductTable* StoreController::TryGetFreeTableWithProduct() const {
    const auto suits = [](const ICraftProductTable& table) { return table.IsFree() && table.IsHasProducts(); };
    return Pick(_tables, suits, &ICraftProductTable::LastAddProductDate);
}

ICraftProductTable* StoreController::TryGetFreeTableReadyToCraftProduct() const {
    const auto suits = [](const ICraftProductTable& table) { return table.IsFree() && table.IsReadyToCraft(); };
    return Pick(_tables, suits, &ICraftProductTable::StartWaitingDate);
}

// The counter.

void StoreController::InitDispensingPoints() {
    _productDispensingPoint = Object().FindAllInChildren<ProductDispensingPoint>();
    _receivePoints.assign(_productDispensingPoint.begin(), _productDispensingPoint.end());
    for (ProductDispensingPoint* point : _productDispensingPoint) {
        point->Init(*_resolver);
        point->ProductDeliveryOnPointEvent.Subscribe(this, [this](IReceiveProductPoint& stocked, ProductType product) {
            ProductDeliveryOnPointEvent.Raise(*this, product, stocked);
        });
    }
}

// Only looks. The point is claimed when the seller's DeliveryProductProcess starts, so a second
// call before that can give the same point.
IDeliveryProductPoint* StoreController::GetEmptyDeliveryPoint() const {
    const auto suits = [](const auto& point) { return !point.IsHasProduct() && !point.IsWaitDeliveryProduct(); };
    return Pick(_productDispensingPoint, suits, SqrDistanceFromGate);
}

IReceiveProductPoint* StoreController::GetEmptyReceivePoint() const {
    // The product lies on the point until the survivor has arrived, so stock alone doesn't show
    // that somebody is already coming for it; the claim does.
    const auto suits = [](const auto& point) { return point.IsHasProduct() && !point.IsWaitCustomer(); };
    return Pick(_productDispensingPoint, suits, SqrDistanceFromGate);
}

// Sellers.

int StoreController::MaxSellerCount() const { return _authored.config->MaxSellerCount; }

void StoreController::InitSellers(int walking, int boxed) {
    // Walking sellers get their places first and boxed ones what is left: with a maximum of 5, a
    // save of 4 walking and 3 boxed becomes 4 and 1.
    walking = std::min(walking, MaxSellerCount());
    boxed = std::min(boxed, MaxSellerCount() - walking);
    // With nobody in the save the store still begins with one seller, and the authored flag
    // decides whether he walks or waits in a box.
    if (walking <= 0 && boxed <= 0)
        (_authored.isFirstSellerInBox ? boxed : walking) = 1;

    const Vector3 rowStart = _authored.sellerSpawnPoint->Position() + FORWARD;
    for (int i = 0; i < walking; ++i)
        CreateSeller(rowStart + RIGHT * (SELLER_SPACING * static_cast<float>(i)));
    for (int i = 0; i < boxed; ++i)
        CreateSellerInBoxed();
}

void StoreController::TryBuySeller() {
    if (IsCanBuySeller())
        CreateSellerInBoxed();
}

void StoreController::CreateSeller(const Vector3& position) {
    // The list decides, not the count, so the first seller created after ReclaimAllSellers gets
    // the Man skin again.
    const SellerSkinType skin = _sellers.empty() ? SellerSkinType::Man : SellerSkinType::Man_V1;
    Seller& seller = _resolver->Resolve<IItemGenerator>().SpawnSellerCharacter(position, skin);
    // The seller starts work only when the effect calls back. He may be gone by then, so the
    // handle is checked before use.
    seller.PlaySpawnVfx([this, hired = Handle{&seller}] {
        if (hired)
            hired->Run(*this);
    });
    _sellers.push_back(&seller);
    // The count grows here and isn't copied from the save, so it must rise once per seller, and
    // before listeners of BuySellerEvent can read it.
    ++_sellersCount;
    BuySellerEvent.Raise(*this);
}

// Until the box is opened, the seller exists only as a number in `_sellersInBox`. GetData saves
// that number, so an unopened box returns on the next load.
void StoreController::CreateSellerInBoxed() {
    auto& generator = _resolver->Resolve<IItemGenerator>();
    PackedBoxController& box = generator.SpawnPackedBox(_authored.sellerSpawnPoint->Position());
    box.PressEvent.Subscribe(this, &StoreController::OnSellerBoxOpened);
    box.Show(PackedBoxController::SELLER_LABEL);
    ++_sellersInBox;
}

void StoreController::OnSellerBoxOpened(PackedBoxController& box) {
    // Read first, because Reclaim destroys the box.
    const Vector3 place = box.GetTransform().Position();
    box.Reclaim();
    // One count falls here and CreateSeller raises the other, so the total stays the same: 2
    // walking and 1 boxed become 3 and 0.
    --_sellersInBox;
    CreateSeller(place);
}

void StoreController::ReclaimAllSellers() {
    // The list is emptied before the first Reclaim, so code that runs during the loop finds no
    // reclaimed seller in `_sellers`. `_sellersCount` keeps its value.
    for (Seller* seller : std::exchange(_sellers, {}))
        seller->Reclaim();
}

// Customers' orders.

void StoreController::InitCustomerSlots() {
    for (CustomerSlot* slot : Object().FindAllInChildren<CustomerSlot>()) {
        _customerSlots.push_back(slot);
        slot->Init(*_resolver);
        slot->NewClientEvent.Subscribe(this, [this, slot] {
            // The book changes before the event is raised, so a listener who answers it with
            // TryGetRequest finds the new customer.
            _orderBook.AddRequest(*slot);
            UpdateOrderQueueEvent.Raise(*this);
        });
        slot->AddNewOrderEvent.Subscribe(this, [this, slot] { _orderBook.AddOrders(*slot); });
        slot->OrderCompletedEvent.Subscribe(this, [this, slot] { _orderBook.Complete(*slot); });
        slot->RemoveOrderEvent.Subscribe(this, [this, slot] { _orderBook.Cancel(*slot); });
        slot->PurchaseProductEvent.Subscribe(
            this, [this](CustomerSlot&, const ProcessedOrder& order) { ProductSoldEvent.Raise(*this, order.Product); });
    }
}

// Also true while the store has no sellers.
bool StoreController::AllSellersProcessingOrders() const {
    return std::ranges::all_of(_sellers, &Seller::IsHasProcessedOrder);
}

IOrderSlot* StoreController::TryGetRequest(const Vector3& receiverPosition) {
    return _orderBook.TakeNearestRequest(receiverPosition);
}

OrderBook::Order StoreController::TryGetOrder() {
    // While any order's product lies ready, only those orders are considered, the oldest first.
    const auto isInStock = [this](const OrderBook::Order& order) { return IsInStock(order->Product); };
    const bool isAnyInStock = std::ranges::any_of(ClientOrders(), isInStock);

    OrderBook::Order chosen;
    // Among orders in stock the oldest wins; with nothing in stock the place in the queue decides,
    // so a returned order comes up first. Take A from second 5, out of stock, then B from 9 and C
    // from 7, both in stock: C is chosen. If none were in stock, A at the head would be, provided
    // it can be made.
    for (const OrderBook::Order& order : ClientOrders()) {
        const bool isCandidate = (!isAnyInStock || isInStock(order)) && IsCanMake(order->Product);
        if (isCandidate && (!chosen || (isAnyInStock && order->CreationTime < chosen->CreationTime)))
            chosen = order;
    }
    // Once out of the queue, the order can't go to a second seller; ReturnOrderToQueue puts it
    // back. When nothing was chosen, the null pointer matches no entry and the queue stays as it
    // is.
    _orderBook.Remove(chosen);
    return chosen;
}

// Looks at the first zone that makes the product, open or not. TryGetOrder also asks IsCanMake,
// which insists on an open one.
bool StoreController::IsInStock(ProductType type) const {
    const auto zone = std::ranges::find(_productZones, type, &ProductZone::MyProduct);
    return zone != _productZones.end() && (*zone)->ProductCount() > 0;
}

// Needs an open zone, at least one miner and an open mine for each resource. A product without
// resources passes the last test but still needs the miner.
bool StoreController::IsCanMake(ProductType type) const {
    const ProductZone* zone = FindOpenZone(type);
    return zone && !_productionManagerInfo->AllMiners().empty() &&
           std::ranges::all_of(zone->ResourcesForProduction(), [this](const ResourceAmount& need) {
               return _productionManagerInfo->IsMineOpened(need.Resource);
           });
}

} // namespace fenceline
