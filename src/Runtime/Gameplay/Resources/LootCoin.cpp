/*
 * Takes a coin from the pool to the player and back. Init readies it for a new use and registers
 * it for updates, Jump throws it to its landing spot, OnUpdate spins it, and Interact pays out its
 * sum and ends in Reclaim, which stops the updates and returns it to the pool. Init must run
 * before Interact or Reclaim, which use the services it finds.
 */
#include "Runtime/Gameplay/Resources/LootCoin.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Services/Entities/IUpdateService.h"
#include "Runtime/Services/Rewards/IRewardManager.h"

namespace fenceline {

namespace {
constexpr float SIDE_MARGIN = 1; ///< Keeps a coin clear of the screen's edges.
constexpr float LANDING_HEIGHT = 0.2f;
constexpr float JUMP_DURATION = 0.5f;
} // namespace

void LootCoin::OnCreate() { Object().GetComponent<SphereCollider>().SetTrigger(true); }

void LootCoin::Init(IObjectResolver& resolver) {
    // A pooled coin passes here on each reuse, but looks its services up only the first time.
    if (!_rewardManager) {
        _rewardManager = &resolver.Resolve<IRewardManager>();
        _updateService = &resolver.Resolve<IUpdateService>();
        _vfxSpawner = &resolver.Resolve<IVfxSpawner>();
    }
    _isActive = true;
    _isCollected = false;
    _updateService->AddUpdate(*this);
}

void LootCoin::Jump(const Bounds& zoneBounds) {
    Bounds landingZone = zoneBounds;
    // A half-width of 4 becomes 3. One of 0.6 would turn negative, so it stops at 0 and the coin
    // lands on the centre line.
    landingZone.extents.x = std::max(0.0f, landingZone.extents.x - SIDE_MARGIN);
    Vector3 landing = landingZone.ClosestPoint(MyPosition() + Random().OnUnitSphere() * _authored.jumpRadius);
    landing.y = LANDING_HEIGHT;
    _tween = Tweens::Jump(GetTransform(), landing, _authored.jumpHeight, 1, JUMP_DURATION);
}

void LootCoin::OnUpdate() {
    if (!_isActive)
        return;
    const Quaternion turn = AngleAxis(_authored.rotateSpeed * Time::DeltaTime(), UP);
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

void LootCoin::Interact() {
    if (!_isActive)
        return;
    AudioManager::Instance().PlayCollectMoneySound();
    _vfxSpawner->PlayAnyVfx(VFXType::AddCoin, MyPosition(), nullptr);
    _rewardManager->AddCoinWithFlyAnimation(_sum, MyPosition(), true);
    // Set before the event, so that listeners already see the coin as collected.
    _isCollected = true;
    CollectEvent.Raise(*this);
    Reclaim();
}

void LootCoin::Reclaim() {
    _tween.Kill();
    _updateService->RemoveUpdate(*this);
    _isActive = false;
    ReturnToPool();
}

} // namespace fenceline
