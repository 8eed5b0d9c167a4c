/*
 * Adapts a pooled component to IItemUI: Init puts its scale back to 1 for the next flight, and
 * Reclaim hands it back to the pool.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/UI/Reward/IItemUI.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// The coin that flies to the counter.
class CurrencyItemUI final : public Component, public IItemUI, public IPoolItem<CurrencyItemUI> {
public:
    Transform& GetRect() const override { return GetTransform(); }
    void Init() override { GetTransform().SetLocalScale(1); }
    void Reclaim() override { ReturnToPool(); }
};

} // namespace fenceline
