#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Gameplay/Resources/ILoot.h"
#include "Runtime/Gameplay/WorldInteract/IInteractable.h"
#include "Runtime/Services/Entities/ITickEntity.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class IRewardManager;
class IUpdateService;
class IVfxSpawner;

/// A coin dropped by a zombie. It spins where it lands until the player taps it. Its object carries a sphere collider.
class LootCoin final : public Component,
                       public ITickEntity,
                       public IInteractable,
                       public IPoolItem<LootCoin>,
                       public ILoot {
public:
    struct Authored {
        float rotateSpeed = 120; ///< Degrees per second.
        float jumpHeight = 1.5f;
        float jumpRadius = 1.5f; ///< Furthest landing spot from the drop.
    };

    explicit LootCoin(Authored authored) : _authored(authored) {}

    void Init(IObjectResolver& resolver);
    /// To a random spot nearby that lies inside the box.
    void Jump(const Bounds& zoneBounds);
    void SetSum(int sum) { _sum = sum; }
    void Interact() override;
    void Reclaim();

    Vector3 MyPosition() const override { return GetTransform().Position(); }
    bool IsCollected() const override { return _isCollected; }
    int InstanceID() const override { return Object().Id(); }
    void OnUpdate() override;

private:
    void OnCreate() override;

    Authored _authored;
    IRewardManager* _rewardManager = nullptr;
    IUpdateService* _updateService = nullptr;
    IVfxSpawner* _vfxSpawner = nullptr;
    Tween _tween;
    int _sum = 0;
    bool _isCollected = false;
    bool _isActive = false;
};

} // namespace fenceline
