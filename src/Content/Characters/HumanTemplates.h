/*
 * Declares the builders that turn a scene object into a miner, a seller or a survivor and return
 * its main component.
 */
#pragma once

#include "Runtime/Gameplay/Characters/Miner.h"
#include "Runtime/Gameplay/Characters/Seller.h"
#include "Runtime/Gameplay/Characters/Survivor.h"

namespace fenceline {

Miner& MinerTemplate(SceneObject& root);
Seller& SellerTemplate(SceneObject& root, std::string_view model, SellerBrain brain);
Survivor& SurvivorTemplate(SceneObject& root, std::string_view model, SurvivorBrain brain);

} // namespace fenceline
