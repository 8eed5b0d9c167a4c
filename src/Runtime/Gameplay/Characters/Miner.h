#pragma once

#include "Runtime/Gameplay/Characters/HumanCharacter.h"
#include "Runtime/Gameplay/Characters/IMiner.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class CharacterToolViewController;
class IProductionManagerInfo;
class IProductionOrderService;
class MineralResource;
class ParticleSystem;
class ResourceOrder;

/// Feeds the machines: it sees one order through, a unit of resource at a time, and sleeps when there is none.
/// It needs a `CharacterToolViewController` on its object or below.
class Miner final : public HumanCharacter, public IMiner, public IPoolItem<Miner> {
public:
    struct Authored {
        Transform* widgetPoint = nullptr;
        AnimComponents animationComponent;
        ParticleSystem* sleepVFX = nullptr; ///< On an object of its own, which is switched on and off.
    };
    explicit Miner(Authored authored);

    /// At every spawn. It stands idle until `Run`.
    void Init(IObjectResolver& resolver);
    void Run(IProductionManagerInfo& productionManager, IObjectResolver& resolver);

    IProductionManagerInfo& ProductionManager() const { return *_productionManager; }
    float CalculateTimeWithBoosters(float baseTime) const override { return BoostedTime(baseTime); }

    bool IsHasOrder() const { return _currentOrder != nullptr; }
    ResourceOrder* TryGetOrder() const { return _currentOrder.get(); }
    /// Ends when it holds the oldest order of the queue.
    Task<> GetNewOrderAsync(CancellationToken token);
    void ResetCurrentOrder() { _currentOrder.reset(); }

    /// What it last had in its hand.
    MineralResourceType TargetResource() const { return _targetResource; }
    /// A miner never carries a product, so this stays at the first one.
    ProductType TargetProduct() const { return _targetProduct; }
    void AddResource(MineralResourceType resource) override;
    /// Empties its hand, and answers a loose item in the same pose.
    MineralResource& DropResource();

    void PlayMineAnim(MineralResourceType type);
    void PlayIdleAnim();
    void PlaySleep();
    void StopSleep();

    /// Its tool has struck.
    Event<Miner&> MineInteractEvent;

private:
    void OnCreate() override;
    std::unique_ptr<CharacterFSMBase> CreateBrain(IObjectResolver& resolver) override;
    void OnReclaim() override;
    void OnAnimationActionComplete(AnimationActionType type) override;

    ParticleSystem& _sleepVFX;
    CharacterToolViewController* _toolViewController = nullptr;
    IProductionManagerInfo* _productionManager = nullptr;
    IProductionOrderService* _orderService = nullptr;
    std::shared_ptr<ResourceOrder> _currentOrder;
    MineralResourceType _targetResource{};
    ProductType _targetProduct{};
};

} // namespace fenceline
