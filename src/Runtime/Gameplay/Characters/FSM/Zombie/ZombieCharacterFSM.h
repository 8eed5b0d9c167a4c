#pragma once

#include "Runtime/Gameplay/Characters/FSM/CharacterFSMBase.h"

namespace fenceline {

class Zombie;

/// Walks to the fence and strikes it, unless there is a survivor to hunt.
class ZombieCharacterFSM final : public CharacterFSMBase {
public:
    ZombieCharacterFSM(IObjectResolver& resolver, Zombie& zombie);

    /// The battle is lost: off through the base.
    void MoveForwardCommand();
};

} // namespace fenceline
