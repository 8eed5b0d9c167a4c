#pragma once

#include "Runtime/Gameplay/Characters/FSM/CharacterFSMBase.h"

namespace fenceline {

class Survivor;

/// The survivor's brain: fetch a weapon from the counter, hold a place at the fence, shoot until it is spent.
class DefenderCharacterFSM final : public CharacterFSMBase {
public:
    DefenderCharacterFSM(IObjectResolver& resolver, Survivor& survivor);
};

} // namespace fenceline
