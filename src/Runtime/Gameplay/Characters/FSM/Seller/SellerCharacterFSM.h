#pragma once

#include "Runtime/Gameplay/Characters/FSM/CharacterFSMBase.h"

namespace fenceline {

class Seller;

/// The seller who serves customers: it takes an order at a slot, fetches the product and sells it at the same slot.
class SellerCharacterFSM final : public CharacterFSMBase {
public:
    SellerCharacterFSM(IObjectResolver& resolver, Seller& seller);
};

} // namespace fenceline
