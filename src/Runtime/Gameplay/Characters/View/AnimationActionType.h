#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// The moments of an animation that a unit acts on.
BOOST_DEFINE_ENUM_CLASS(AnimationActionType, ATTACK_FIRE, ATTACK_THROWING, ATTACK_MELEE, ATTACK_BITE, ATTACK_END,
                        DAMAGE, DIE, MINE_INTERACT, MINE_INTERACT_END, PREPARE_ANY_PROCESS)

} // namespace fenceline
