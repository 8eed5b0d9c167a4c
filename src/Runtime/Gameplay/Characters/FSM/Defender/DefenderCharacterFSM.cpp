/*
 * Assembles the brain of a defender at the fence from its states.
 */
#include "Runtime/Gameplay/Characters/FSM/Defender/DefenderCharacterFSM.h"

#include "Runtime/Gameplay/Characters/FSM/Defender/DefenderGetWeaponState.h"
#include "Runtime/Gameplay/Characters/FSM/Defender/DefenderStates.h"

namespace fenceline {

DefenderCharacterFSM::DefenderCharacterFSM(IObjectResolver& resolver, Survivor& survivor) : CharacterFSMBase(resolver) {
    // DefenderWaitState must come first because a reset returns there; the others are found by
    // type, so their order is free.
    BuildStates<DefenderWaitState, DefenderGetWeaponState, DefenderMoveToAttackPointState, DefenderFindTargetState,
                DefenderAttackTargetState, DefenderMoveToEvilSourceState, DefenderDieState>(survivor);
}

} // namespace fenceline
