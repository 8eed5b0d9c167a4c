/*
 * Assembles the brain of a survivor who is a customer and a hunter, with SurvivorWaitState first
 * because a reset returns there.
 */
#include "Runtime/Gameplay/Characters/FSM/Survivor/SurvivorCharacterFSM.h"

#include "Runtime/Gameplay/Characters/FSM/Survivor/SurvivorStates.h"

namespace fenceline {

SurvivorCharacterFSM::SurvivorCharacterFSM(IObjectResolver& resolver, Survivor& survivor) : CharacterFSMBase(resolver) {
    BuildStates<SurvivorWaitState, SurvivorBuyProductState, MoveToGatheringPointState, SurvivorHuntState,
                SurvivorAttackState, SurvivorLeftBattleFieldState, SurvivorStunnedState, SurvivorDieState>(survivor);
}

} // namespace fenceline
