/*
 * Carries products for the store, either to stock dispensing points or for a customer's order,
 * under the brain that _brainKind selects. Run sets the store before it starts that brain.
 * TakeProduct and TakeProcessOrder both go through Carry, but only the first fills the delivery
 * list, which is what IsHasDeliveryProduct looks at. ResetProduct empties the list, the status
 * view and the hand together.
 */
#include "Runtime/Gameplay/Characters/Seller.h"

#include "Runtime/Data/Configs/SellerConfig.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITargetDetectorService.h"
#include "Runtime/Gameplay/Characters/Components/CharacterProductHolder.h"
#include "Runtime/Gameplay/Characters/Components/UnitEngine.h"
#include "Runtime/Gameplay/Characters/FSM/Seller/SellerCharacterFSM.h"
#include "Runtime/Gameplay/Characters/FSM/Worker/WorkerCharacterFMS.h"
#include "Runtime/Gameplay/Items/IProductView.h"
#include "Runtime/Gameplay/Store/Customers/ProcessedOrder.h"

namespace fenceline {

Seller::Seller(Authored authored)
    : HumanCharacter(*authored.widgetPoint, authored.animationComponent, LocalBoosterType::SELLER_SPEED_UP,
                     UpgradeModifierType::SELLER_SPEED_UP),
      _sellerConfig(*authored.sellerConfig), _brainKind(authored.brain) {}

std::unique_ptr<CharacterFSMBase> Seller::CreateBrain(IObjectResolver& resolver) {
    if (_brainKind == SellerBrain::CustomerOrder)
        return std::make_unique<SellerCharacterFSM>(resolver, *this);
    return std::make_unique<WorkerCharacterFMS>(resolver, *this);
}

void Seller::Run(IStoreInfo& store) {
    _store = &store;
    StartBrain();
}

void Seller::OnReclaim() {
    HumanCharacter::OnReclaim();
    _defaultProductHolder->ReclaimProduct();
    ReturnToPool();
}

float Seller::ReceiveOrderTime() const { return CalculateTimeWithBoosters(_sellerConfig.BaseReceiveOrderTime); }

float Seller::PurchaseProductTime() const { return CalculateTimeWithBoosters(_sellerConfig.BasePurchaseProductTime); }

float Seller::CraftProductTime() const { return CalculateTimeWithBoosters(_sellerConfig.BaseCraftProductTime); }

// Fills the list that CurrentDeliveryProduct reads with at(0), which throws while the list is
// empty.
void Seller::TakeProduct(ProductType product) {
    _deliveryProducts.push_back(product);
    Carry(product);
}

void Seller::TakeProcessOrder(const ProcessedOrder& order) { Carry(order.Product); }

void Seller::Carry(ProductType product) {
    _defaultProductHolder->SetProduct(CreateProduct(product));
    _carriedProduct = product;
    ShowCraftedProductView();
}

void Seller::ResetProduct() {
    _deliveryProducts.clear();
    HideCraftedProductView();
    _defaultProductHolder->ReclaimProduct();
}

// IsPointFree is handed the _path member to work with, which is why this method is not const.
Vector3 Seller::GetStepBackPos(const Vector3& point) {
    return _engine->IsPointFree(point, _path) ? point : GetTransform().Position();
}

ISeller* Seller::DetectOtherSellerInPosition(const Vector3& position, float radius) const {
    // With no layer to search, sellers never ask each other aside: the crowd's avoidance parts them.
    return _resolver->Resolve<ITargetDetectorService>().TryDetectFromOverlapSphere<ISeller>(position, radius, {});
}

// Steps back by one Facing(): at (3, 0, 5) with a facing of (0, 0, 1), it looks for navigable
// ground near (3, 0, 4) and goes there with its look on the place it left. A seller that already
// has a path ignores the message and keeps its route; with no ground found, it stays put.
void Seller::ReceiveMsg(SceneObject&, std::string_view msg) {
    if (msg != MOVE_ASIDE || _engine->HasPath())
        return;
    const Vector3 position = GetTransform().Position();
    if (const auto aside = NavMesh::SamplePosition(position - Facing(), 2))
        MoveTo(*aside, position);
}

} // namespace fenceline
