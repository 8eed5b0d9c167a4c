/*
 * Assembles the brain of a seller who serves customers, with SellerWaitState first because a reset
 * returns there and each job ends there.
 */
#include "Runtime/Gameplay/Characters/FSM/Seller/SellerCharacterFSM.h"

#include "Runtime/Gameplay/Characters/FSM/Seller/SellerOrderProcessingState.h"
#include "Runtime/Gameplay/Characters/FSM/Seller/SellerStates.h"

namespace fenceline {

SellerCharacterFSM::SellerCharacterFSM(IObjectResolver& resolver, Seller& seller) : CharacterFSMBase(resolver) {
    BuildStates<SellerWaitState, SellerReceiveOrderState, SellerOrderProcessingState, SellerProductSaleState>(seller);
}

} // namespace fenceline
