#pragma once

#include "Runtime/Gameplay/Characters/Seller.h"
#include "Runtime/Gameplay/Characters/Survivor.h"

namespace fenceline {

struct FactoryConfig;

/// The miner, the sellers, the survivors, the zombies and the widget over their heads.
void AddCharacterTemplates(FactoryConfig& catalogue, SellerBrain sellerBrain = SellerBrain::Worker,
                           SurvivorBrain survivorBrain = SurvivorBrain::Defender);

} // namespace fenceline
