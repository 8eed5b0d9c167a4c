#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Runtime/Gameplay/Characters/HumanCharacter.h"
#include "Runtime/Gameplay/Characters/ISeller.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class IStoreInfo;
struct SellerConfig;

enum class SellerBrain {
    Worker,        ///< Stocks the dispensing points.
    CustomerOrder, ///< Serves survivors who have the brain of the same name.
};

/// The store's worker, who carries products from the craft tables to the counter.
class Seller final : public HumanCharacter, public ISeller, public IPoolItem<Seller> {
public:
    /// The one message that a seller heeds.
    static constexpr std::string_view MOVE_ASIDE = "MoveAside";

    struct Authored {
        Transform* widgetPoint = nullptr;
        AnimComponents animationComponent;
        const SellerConfig* sellerConfig = nullptr;
        SellerBrain brain = SellerBrain::Worker;
    };
    explicit Seller(Authored authored);

    /// At every spawn. It stands idle until `Run`.
    void Init(IObjectResolver& resolver) { InitHuman(resolver); }
    void Run(IStoreInfo& store);

    IStoreInfo& Store() const { return *_store; }
    float CalculateTimeWithBoosters(float baseTime) const { return BoostedTime(baseTime); }
    float ReceiveOrderTime() const override;
    float PurchaseProductTime() const override;
    float CraftProductTime() const override;

    // What it carries.
    bool IsHasCraftedProduct() const override { return _isHasCraftedProduct; }
    bool IsHasDeliveryProduct() const override { return !_deliveryProducts.empty(); }
    ProductType CurrentDeliveryProduct() const override { return _deliveryProducts.at(0); }
    ProductType ProcessedProductType() const override { return _carriedProduct; }
    /// For a dispensing point.
    void TakeProduct(ProductType product);
    /// For a customer.
    void TakeProcessOrder(const ProcessedOrder& order);
    void ResetProduct() override;

    // The customer's order that it is working on.
    const ProcessedOrder* GetProcessedOrder() const override { return _processedOrder.get(); }
    const std::shared_ptr<ProcessedOrder>& TryGetMyCurrentProcessedOrder() const { return _processedOrder; }
    bool IsHasProcessedOrder() const { return _processedOrder != nullptr; }
    void TakeOrder(std::shared_ptr<ProcessedOrder> order) { _processedOrder = std::move(order); }
    void ResetProcessedOrder() { _processedOrder.reset(); }

    /// `point` if the way there is straight and clear, else where it stands.
    Vector3 GetStepBackPos(const Vector3& point);
    ISeller* DetectOtherSellerInPosition(const Vector3& position, float radius) const;
    void ReceiveMsg(SceneObject& sender, std::string_view msg) override;

private:
    std::unique_ptr<CharacterFSMBase> CreateBrain(IObjectResolver& resolver) override;
    void OnReclaim() override;
    void Carry(ProductType product);

    const SellerConfig& _sellerConfig;
    SellerBrain _brainKind;
    IStoreInfo* _store = nullptr;
    std::vector<ProductType> _deliveryProducts;
    ProductType _carriedProduct{};
    std::shared_ptr<ProcessedOrder> _processedOrder;
    NavPath _path;
};

} // namespace fenceline
