/*
 * Picks a customer's product by trying four sources in turn: ammo in stock for one who has a
 * weapon, other stock, products already being made, and lastly all that the store can make. The
 * first source with something to give decides, and if none has, an exception is thrown.
 */
#include "Runtime/Gameplay/Store/Customers/CustomerOrderGenerator.h"

#include "Runtime/Gameplay/Characters/ICustomer.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"

#include <algorithm>
#include <stdexcept>

namespace fenceline {

CustomerOrder CustomerOrderGenerator::Generate(const ICustomer& customer, const IStoreInfo& store) const {
    std::vector<ProductAmount> inStock = store.AvailableProducts();
    std::erase_if(inStock, [](const ProductAmount& stock) { return stock.Count <= 0; });
    // Ammo leaves the list in any case, so a customer without a weapon isn't given it from stock.
    const bool isAmmoInStock =
        std::erase_if(inStock, [](const ProductAmount& stock) { return stock.Product == ProductType::Ammo; }) > 0;

    if (isAmmoInStock && customer.IsHasWeapon())
        return CreateOrder(ProductType::Ammo);
    if (!inStock.empty())
        return CreateOrder(std::ranges::min(inStock, {}, &ProductAmount::Count).Product);

    if (const std::vector<ProductTime> underWay = store.AvailableCraftedProducts(); !underWay.empty()) {
        const auto soonestThenLeastWanted = [&](const ProductTime& craft) {
            // Pairs compare by their first part, so reservations only settle equal times.
            return std::pair{craft.Seconds, store.ReservedProductCount(craft.Product)};
        };
        return CreateOrder(std::ranges::min(underWay, {}, soonestThenLeastWanted).Product);
    }

    const std::vector<ProductTime> onOffer = store.GetManufacturedProducts();
    if (onOffer.empty())
        throw std::logic_error("Didn't get to choose a single product!!!");
    const auto unreservedThenQuickest = [&](const ProductTime& craft) {
        // False sorts before true: an unreserved product that takes 30 seconds beats a reserved
        // one that takes 5.
        return std::pair{store.ReservedProductCount(craft.Product) > 0, craft.Seconds};
    };
    return CreateOrder(std::ranges::min(onOffer, {}, unreservedThenQuickest).Product);
}

} // namespace fenceline
