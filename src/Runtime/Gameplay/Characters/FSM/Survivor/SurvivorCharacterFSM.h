#pragma once

#include "Runtime/Gameplay/Characters/FSM/CharacterFSMBase.h"

namespace fenceline {

class Survivor;

/// The survivor as a customer: it orders at a slot of the counter, is served by a seller with a `SellerCharacterFSM`,
/// and goes hunting.
class SurvivorCharacterFSM final : public CharacterFSMBase {
public:
    SurvivorCharacterFSM(IObjectResolver& resolver, Survivor& survivor);
};

} // namespace fenceline
