/*
 * Joins three roles in one component: a scene object, an item that can be transferred and a pool
 * entry. The hand calls are turned into events, so that a neighbour such as
 * ResourceHandTransformProvider can pose the model without this class knowing of it. Init restores
 * the full scale after an earlier use.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Gameplay/Items/ITransferableItem.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// One unit of a resource, on its way from a mine to a machine.
class MineralResource final : public Component, public ITransferableItem, public IPoolItem<MineralResource> {
public:
    // The model must be set, as Init and PlayCreateAnim dereference it.
    struct Authored {
        MineralResourceType type{};
        Transform* model = nullptr;
    };
    explicit MineralResource(Authored authored) : _authored(authored) {}

    /// Each time the item is taken from its pool.
    void Init();
    // Call it after Init, which would kill the tween and restore the full size.
    void PlayCreateAnim();

    MineralResourceType Type() const { return _authored.type; }
    Vector3 MyPosition() const override { return GetTransform().Position(); }
    Quaternion MyRotation() const override { return GetTransform().Rotation(); }
    void SetPosition(const Vector3& position) override { GetTransform().SetPosition(position); }
    void SetRotation(const Quaternion& rotation) { GetTransform().SetRotation(rotation); }
    void SetParentAndReset(Transform* parent) override;

    void OnItemInHand() override { OnHandEvent.Raise(); }
    void OnItemHandReset() override { OnHandResetEvent.Raise(); }
    void Reclaim() override { ReturnToPool(); }

    Event<> OnHandEvent;
    Event<> OnHandResetEvent;

private:
    Authored _authored;
    Tween _createTween;
};

} // namespace fenceline
