/*
 * Runs a miner's pooled life and the actions open to its brain. Init readies the body at a spawn,
 * Run supplies the order service and starts the brain, and OnReclaim cleans up before the pool
 * takes the miner back. In between, GetNewOrderAsync waits for an order, PlayMineAnim picks tool
 * and animation, and AddResource and DropResource fill and empty the hand. Those two share
 * _targetResource, so a drop yields the kind that was last added.
 */
#include "Runtime/Gameplay/Characters/Miner.h"

#include "Engine/Core/Waits.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/Characters/Components/CharacterProductHolder.h"
#include "Runtime/Gameplay/Characters/FSM/Miner/MinerCharacterFSM.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Characters/View/CharacterToolViewController.h"
#include "Runtime/Gameplay/ProductionSystem/Orders/IProductionOrderService.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResource.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

// widgetPoint and sleepVFX are dereferenced here, so both must be set although they default to
// null.
Miner::Miner(Authored authored)
    : HumanCharacter(*authored.widgetPoint, authored.animationComponent, LocalBoosterType::MINE_PROCESS_SPEED_UP,
                     UpgradeModifierType::MINER_SPEED_UP),
      _sleepVFX(*authored.sleepVFX) {}

void Miner::OnCreate() {
    CharacterBase::OnCreate();
    _toolViewController = &Object().GetInChildren<CharacterToolViewController>(Search::IncludeInactive);
}

std::unique_ptr<CharacterFSMBase> Miner::CreateBrain(IObjectResolver& resolver) {
    return std::make_unique<MinerCharacterFSM>(resolver, *this);
}

void Miner::Init(IObjectResolver& resolver) {
    InitHuman(resolver);
    _toolViewController->HideAllTools();
    StopSleep();
}

// Both pointers are stored before the brain starts, since GetNewOrderAsync calls through
// _orderService without a null check.
void Miner::Run(IProductionManagerInfo& productionManager, IObjectResolver& resolver) {
    _productionManager = &productionManager;
    _orderService = &resolver.Resolve<IProductionOrderService>();
    StartBrain();
}

void Miner::OnReclaim() {
    HumanCharacter::OnReclaim();
    ReturnToPool();
}

// Asks the queue before the first wait, so an order already there is taken without delay. An order
// still held is replaced, because the first try overwrites _currentOrder.
Task<> Miner::GetNewOrderAsync(CancellationToken token) {
    while (!(_currentOrder = _orderService->TryGetNextOrder()))
        co_await Delay(POLL_INTERVAL, token);
}

// Neither of these two tells the status widget, whose bubble is for products.
void Miner::AddResource(MineralResourceType resource) {
    _targetResource = resource;
    MineralResource& item = CreateResource(_targetResource);
    item.PlayCreateAnim();
    _defaultProductHolder->SetProduct(item);
    _isHasCraftedProduct = true;
}

MineralResource& Miner::DropResource() {
    // The rotation has to be read while the item is still in the hand; the loose one is made anew
    // from _targetResource.
    const Quaternion rotation = _defaultProductHolder->CurrentItemRotation();
    _defaultProductHolder->ReclaimProduct();
    _isHasCraftedProduct = false;
    MineralResource& item = CreateResource(_targetResource);
    item.SetRotation(rotation);
    return item;
}

void Miner::PlayMineAnim(MineralResourceType type) {
    switch (type) {
    // Oil needs no tool: the miner puts them all away and stands idle.
    case MineralResourceType::Oil: PlayIdleAnim(); break;
    case MineralResourceType::Sand:
        _toolViewController->ShowTools(ToolType::Shovel);
        _characterAnimator->Digging();
        break;
    case MineralResourceType::Wood:
        _toolViewController->ShowTools(ToolType::Axe);
        _characterAnimator->Mine();
        break;
    case MineralResourceType::Iron:
    case MineralResourceType::Gold:
    case MineralResourceType::Coal:
        _toolViewController->ShowTools(ToolType::Pickaxe);
        _characterAnimator->Mine();
        break;
    }
}

void Miner::PlayIdleAnim() {
    _toolViewController->HideAllTools();
    _characterAnimator->Idle();
}

void Miner::PlaySleep() { _sleepVFX.Object().SetActive(true); }

void Miner::StopSleep() { _sleepVFX.Object().SetActive(false); }

void Miner::OnAnimationActionComplete(AnimationActionType type) {
    if (type == AnimationActionType::MINE_INTERACT)
        MineInteractEvent.Raise(*this);
}

} // namespace fenceline
