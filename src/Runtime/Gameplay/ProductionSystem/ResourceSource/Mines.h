/*
 * Turns a resource and a chip effect into a mine type at compile time, so the hand-worked mines
 * share one class and differ only in two template arguments. ResourceSourceBase does the rest, and
 * uses ResourceType as the key to the mine's configs.
 */
#pragma once

#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"

namespace fenceline {

/// A mine that is worked with a tool, and throws up chips at each blow.
template <MineralResourceType RESOURCE, VFXType CHIPS>
class HandWorkedMine final : public ResourceSourceBase {
public:
    using ResourceSourceBase::ResourceSourceBase;

    MineralResourceType ResourceType() const override { return RESOURCE; }

    void MineInteract(IMiner& miner) override {
        // The base plays the view's animation; the chips are added to it, half a unit above the
        // mine's position.
        ResourceSourceBase::MineInteract(miner);
        _resolver->Resolve<IVfxSpawner>().PlayAnyVfx(CHIPS, MyPosition() + UP * 0.5f, nullptr);
    }
};

using IronOreMine = HandWorkedMine<MineralResourceType::Iron, VFXType::StoneMining>;
using GoldMine = HandWorkedMine<MineralResourceType::Gold, VFXType::StoneMining>;
using CoalMine = HandWorkedMine<MineralResourceType::Coal, VFXType::StoneMining>;
using SandMine = HandWorkedMine<MineralResourceType::Sand, VFXType::SandMining>;
using WoodlandArea = HandWorkedMine<MineralResourceType::Wood, VFXType::WoodMining>;

} // namespace fenceline
