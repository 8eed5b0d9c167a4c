/*
 * Builds the zombie's eight states around one zombie, and gives callers a command that switches it
 * straight to walking out, past the transitions that the states choose for themselves.
 */
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieCharacterFSM.h"

#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieAttackMainTargetState.h"
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieHuntState.h"
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieStates.h"

namespace fenceline {

ZombieCharacterFSM::ZombieCharacterFSM(IObjectResolver& resolver, Zombie& zombie) : CharacterFSMBase(resolver) {
    BuildStates<ZombiePrepareState, ZombieWaitState, ZombieWanderState, ZombieHuntState, ZombieAttackMainTargetState,
                ZombieStunnedState, ZombieDieState, ZombieMoveForwardOutOfZoneState>(zombie);
}

void ZombieCharacterFSM::MoveForwardCommand() { SwitchState<ZombieMoveForwardOutOfZoneState>(); }

} // namespace fenceline
